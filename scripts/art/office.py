import math, random, sys
rnd = random.Random(1920)
INK = "#2b2d42"
o = []
def add(s): o.append("  " + s)
o.append('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 1920" width="1080" height="1920">')
o.append("  <!-- Detective's office wall: a cork case board with pinned photos and red string above the desk.\n"
         "       Muted on purpose: screens lay their panels and buttons over it. -->")
o.append('  <defs>\n    <radialGradient id="lamp" cx="540" cy="120" r="1300" gradientUnits="userSpaceOnUse">\n'
         '      <stop offset="0" stop-color="#56647a"/>\n      <stop offset="1" stop-color="#2f3648"/>\n'
         '    </radialGradient>\n  </defs>')
add('<rect x="0" y="0" width="1080" height="1920" fill="url(#lamp)"/>')
# Wallpaper stripes, barely there.
for x in range(60, 1080, 120):
    add('<rect x="%d" y="0" width="40" height="1560" fill="#ffffff" fill-opacity="0.03"/>' % x)
# Wainscot below the board.
add('<rect x="0" y="1440" width="1080" height="200" fill="#2a3040"/>')
add('<rect x="0" y="1432" width="1080" height="16" fill="#3d4560"/>')
for x in range(0, 1080, 180):
    add('<rect x="%d" y="1470" width="140" height="150" rx="8" fill="none" stroke="#232838" stroke-width="6"/>' % (x + 20))
# Cork board.
BX, BY, BW, BH = 90, 300, 900, 1060
add('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#1f2433" fill-opacity="0.5"/>' % (BX + 14, BY + 18, BW, BH))
add('<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#7a4d31" stroke="%s" stroke-width="8"/>' % (BX, BY, BW, BH, INK))
add('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#b99466" stroke="%s" stroke-width="6"/>' % (BX + 34, BY + 34, BW - 68, BH - 68, INK))
add('<path d="M%d %d L%d %d" stroke="#94653f" stroke-width="8" stroke-linecap="round"/>' % (BX + 24, BY + 16, BX + BW - 24, BY + 16))
specks = []
for _ in range(420):
    x = rnd.uniform(BX + 44, BX + BW - 44)
    y = rnd.uniform(BY + 44, BY + BH - 44)
    specks.append('<circle cx="%.0f" cy="%.0f" r="%.1f"/>' % (x, y, rnd.uniform(1.5, 4)))
add('<g fill="#a6825a">' + "".join(specks) + '</g>')

def rotated(cx, cy, angle, inner):
    add('<g transform="translate(%d %d) rotate(%.1f)">' % (cx, cy, angle))
    for s in inner:
        add('  ' + s)
    add('</g>')

def polaroid(cx, cy, angle, scene):
    rotated(cx, cy, angle, [
        '<rect x="-108" y="-124" width="216" height="248" rx="6" fill="#1f2433" fill-opacity="0.35" transform="translate(8 10)"/>',
        '<rect x="-108" y="-124" width="216" height="248" rx="6" fill="#ece6da" stroke="%s" stroke-width="6"/>' % INK,
        '<rect x="-88" y="-104" width="176" height="168" fill="#9fb3c0" stroke="%s" stroke-width="4"/>' % INK,
    ] + scene + ['<path d="M-60 92 L40 92" stroke="#a9a192" stroke-width="8" stroke-linecap="round"/>'])

head = ['<rect x="-88" y="-20" width="176" height="84" fill="#8aa0ae"/>',
        '<circle cx="0" cy="-36" r="34" fill="#5f7482"/>',
        '<path d="M-64 64 C-64 20 -36 8 0 8 C36 8 64 20 64 64 Z" fill="#5f7482"/>']
house = ['<rect x="-88" y="10" width="176" height="54" fill="#7f9a7c"/>',
         '<path d="M-50 20 L-50 -30 L0 -70 L50 -30 L50 20 Z" fill="#c9b79a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK,
         '<path d="M-58 -24 L0 -78 L58 -24" fill="none" stroke="#8e5a48" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>',
         '<rect x="-12" y="-10" width="24" height="30" fill="#6b5a4a"/>']
car = ['<rect x="-88" y="20" width="176" height="44" fill="#7d858f"/>',
       '<path d="M-66 24 L-60 -4 Q-52 -26 -30 -28 L30 -28 Q52 -26 60 -4 L66 24 Z" fill="#a0675a" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK,
       '<rect x="-40" y="-20" width="80" height="18" rx="4" fill="#cfd8dc"/>',
       '<circle cx="-40" cy="26" r="14" fill="%s"/>' % INK, '<circle cx="40" cy="26" r="14" fill="%s"/>' % INK]
polaroid(300, 560, -6, head)
polaroid(790, 600, 5, head[:1] + ['<circle cx="0" cy="-36" r="34" fill="#6e6a80"/>', '<path d="M-64 64 C-64 20 -36 8 0 8 C36 8 64 20 64 64 Z" fill="#6e6a80"/>'])
polaroid(560, 930, 3, house)
polaroid(280, 1170, 7, car)

def note(cx, cy, angle, colour, lines):
    inner = ['<rect x="-80" y="-80" width="160" height="160" fill="#1f2433" fill-opacity="0.3" transform="translate(6 8)"/>',
             '<rect x="-80" y="-80" width="160" height="160" fill="%s" stroke="%s" stroke-width="5"/>' % (colour, INK)]
    for i in range(lines):
        w = 100 - 18 * (i % 2)
        inner.append('<path d="M-52 %d L%d %d" stroke="#8c7a4a" stroke-width="7" stroke-linecap="round"/>' % (-40 + 26 * i, -52 + w, -40 + 26 * i))
    rotated(cx, cy, angle, inner)
note(820, 1000, -8, "#e6cf7a", 4)
note(530, 520, 4, "#d9a6a0", 3)

# Map scrap with a circled spot.
rotated(780, 1220, -4, [
    '<rect x="-120" y="-90" width="240" height="180" fill="#1f2433" fill-opacity="0.3" transform="translate(6 8)"/>',
    '<rect x="-120" y="-90" width="240" height="180" fill="#b9c6a5" stroke="%s" stroke-width="5"/>' % INK,
    '<path d="M-120 -20 Q-40 -40 20 10 T120 0" fill="none" stroke="#8fa5b8" stroke-width="16"/>',
    '<path d="M-60 -90 L-40 90 M40 -90 L60 90 M-120 50 L120 40" stroke="#e5e0cf" stroke-width="8"/>',
    '<circle cx="50" cy="40" r="24" fill="none" stroke="#b0453a" stroke-width="6"/>'])

# Index card with a lifted fingerprint.
rotated(500, 1230, -3, [
    '<rect x="-90" y="-66" width="180" height="132" fill="#1f2433" fill-opacity="0.3" transform="translate(6 8)"/>',
    '<rect x="-90" y="-66" width="180" height="132" fill="#ece6da" stroke="%s" stroke-width="5"/>' % INK,
    '<g fill="none" stroke="#7a7f92" stroke-width="4">' + "".join(
        '<ellipse cx="-30" cy="0" rx="%d" ry="%d"/>' % (6 + 8 * i, 9 + 10 * i) for i in range(4)) + '</g>',
    '<path d="M20 -30 L66 -30 M20 -6 L60 -6 M20 18 L66 18" stroke="#a9a192" stroke-width="7" stroke-linecap="round"/>'])

pins = [(300, 450), (790, 492), (560, 818), (280, 1060), (820, 930), (530, 452), (780, 1140), (500, 1172)]
def string(a, b, sag):
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + sag
    return '<path d="M%d %d Q%d %d %d %d" fill="none" stroke="#a8382e" stroke-width="6" stroke-linecap="round"/>' % (a[0], a[1], mx, my, b[0], b[1])
add('<g>')
for a, b, sag in [(0, 2, 30), (1, 2, 24), (2, 3, 36), (2, 4, 20), (3, 7, 18), (4, 6, 16), (0, 5, 14)]:
    add('  ' + string(pins[a], pins[b], sag))
add('</g>')
for x, y in pins:
    add('<circle cx="%d" cy="%d" r="16" fill="#b0453a" stroke="%s" stroke-width="5"/>' % (x, y, INK))
    add('<circle cx="%d" cy="%d" r="5" fill="#e79a90"/>' % (x - 5, y - 5))

# Desk edge at the bottom, with a mug and a closed case folder.
add('<rect x="0" y="1640" width="1080" height="280" fill="#5a3a26"/>')
add('<rect x="0" y="1630" width="1080" height="36" fill="#7a4d31" stroke="%s" stroke-width="6"/>' % INK)
for y in (1720, 1800, 1870):
    add('<path d="M0 %d Q540 %d 1080 %d" fill="none" stroke="#4d3120" stroke-width="5"/>' % (y, y - 14, y))
add('<rect x="700" y="1540" width="110" height="120" rx="14" fill="#8fa3ad" stroke="%s" stroke-width="7"/>' % INK)
add('<path d="M810 1570 Q852 1572 852 1604 Q852 1636 810 1636" fill="none" stroke="%s" stroke-width="20"/>' % INK)
add('<path d="M810 1570 Q852 1572 852 1604 Q852 1636 810 1636" fill="none" stroke="#8fa3ad" stroke-width="8"/>')
add('<path d="M730 1520 Q720 1496 736 1476 M770 1520 Q760 1496 776 1476" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="8" stroke-linecap="round"/>')
add('<path d="M150 1612 L190 1586 L330 1586 L350 1600 L470 1600 L470 1650 L150 1650 Z" fill="#c9a35a" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % INK)
add('<rect x="170" y="1592" width="280" height="14" fill="#ece6da" stroke="%s" stroke-width="5"/>' % INK)
add('<rect x="140" y="1604" width="340" height="46" rx="4" fill="#dcb86a" stroke="%s" stroke-width="7"/>' % INK)
add('<rect x="360" y="1614" width="90" height="26" rx="3" fill="none" stroke="#b0453a" stroke-width="5"/>')
add('<path d="M374 1627 L436 1627" stroke="#b0453a" stroke-width="6" stroke-linecap="round"/>')
o.append("</svg>")
open(sys.argv[1], "w").write("\n".join(o) + "\n")
