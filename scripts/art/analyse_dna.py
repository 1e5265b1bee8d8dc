"""The DNA analysis lab: test tube (glass back, front and the inner space the
liquids fill), the soft droplet its liquid look is made of, pipette, bench,
marked line, tick, the three layer shapes, the empty-tube icon and the four
samples on the bench. Flat fills, dark outline #2b2d42; no randomness.

    python3 scripts/art/analyse_dna.py [SPRITES_DIR]
"""

import os
import sys

INK = "#2b2d42"
W = 256

# The tube's inner space inside the glass picture (256 x 740): x 38..218, y 46..724.
GLASS_H = 740
IN_L, IN_R, IN_T, IN_B = 38.0, 218.0, 46.0, 724.0


def svg(width, height, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            '  <!-- %s -->\n%s</svg>\n' % (width, height, width, height, comment, body))


def tube_path(left, right, top, bottom):
    r = (right - left) / 2.0
    return ("M%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f L%.1f %.1f Z"
            % (left, top, left, bottom - r, r, r, right, bottom - r, right, top))


def pictures():
    out = {}
    glass = tube_path(24, 232, 30, 736)
    out["tube_back.svg"] = svg(W, GLASS_H,
                               '  <path d="%s" fill="#eef4f8"/>\n'
                               '  <path d="%s" fill="#dfe9f0"/>\n' % (glass, tube_path(IN_L, IN_R, IN_T, IN_B)),
                               "test tube, glass seen through the liquid")
    ticks = "".join('  <rect x="196" y="%.1f" width="%d" height="5" rx="2" fill="%s" opacity="0.55"/>\n'
                    % (IN_T + 40 + i * 60, 18 if i % 2 else 10, INK) for i in range(11))
    out["tube_front.svg"] = svg(W, GLASS_H,
                                '  <path d="%s" fill="none" stroke="%s" stroke-width="12"/>\n'
                                '  <rect x="8" y="14" width="240" height="30" rx="14" fill="#dfe9f0" stroke="%s" stroke-width="10"/>\n'
                                '  <rect x="56" y="80" width="20" height="560" rx="10" fill="#ffffff" opacity="0.55"/>\n'
                                '%s' % (glass, INK, INK, ticks),
                                "test tube, outline, rim, glint and graduations")
    inner_h = W * (IN_B - IN_T) / (IN_R - IN_L)
    out["tube_inner.svg"] = svg(W, int(round(inner_h)),
                                '  <path d="%s" fill="#ffffff"/>\n' % tube_path(0, W, 0, inner_h),
                                "the tube's inner space, white, tinted per liquid layer")
    out["drop.svg"] = svg(W, W,
                          '  <defs><radialGradient id="g" cx="128" cy="128" r="128" gradientUnits="userSpaceOnUse">\n'
                          '    <stop offset="0" stop-color="#ffffff" stop-opacity="1"/>\n'
                          '    <stop offset="0.35" stop-color="#ffffff" stop-opacity="0.85"/>\n'
                          '    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n'
                          '  </radialGradient></defs>\n'
                          '  <circle cx="128" cy="128" r="128" fill="url(#g)"/>\n',
                          "a soft droplet: touching ones add up and merge in the liquid's look")
    out["drop_button.svg"] = svg(W, W,
                                 '  <path d="M128 18 C128 18 44 120 44 164 A84 84 0 0 0 212 164 C212 120 128 18 128 18 Z" '
                                 'fill="#ffffff" stroke="%s" stroke-width="14" stroke-linejoin="round"/>\n'
                                 '  <ellipse cx="92" cy="160" rx="12" ry="24" fill="#ffffff" opacity="0.6"/>\n' % INK,
                                 "a droplet on a colour button, tinted with its liquid")
    out["pipette.svg"] = svg(W, W,
                             '  <rect x="112" y="120" width="32" height="120" rx="10" fill="#eef4f8" stroke="%s" stroke-width="10"/>\n'
                             '  <rect x="84" y="96" width="88" height="34" rx="10" fill="#8d99ae" stroke="%s" stroke-width="10"/>\n'
                             '  <ellipse cx="128" cy="58" rx="58" ry="50" fill="#d95d4f" stroke="%s" stroke-width="10"/>\n'
                             '  <ellipse cx="108" cy="42" rx="14" ry="10" fill="#ffffff" opacity="0.5"/>\n' % (INK, INK, INK),
                             "the dropper above the tube")
    out["bench.svg"] = svg(W, 80,
                           '  <rect x="4" y="4" width="248" height="30" rx="8" fill="#8d99ae" stroke="%s" stroke-width="6"/>\n'
                           '  <rect x="14" y="34" width="228" height="42" fill="#5c6378" stroke="%s" stroke-width="6"/>\n'
                           % (INK, INK), "the lab bench under the tube")
    out["line.svg"] = svg(W, 24, '  <rect x="2" y="2" width="252" height="20" rx="10" fill="#ffffff"/>\n',
                          "a marked line across the tube, tinted")
    out["tick.svg"] = svg(W, W,
                          '  <circle cx="128" cy="128" r="112" fill="#2f8a57" stroke="%s" stroke-width="16"/>\n'
                          '  <path d="M70 132 L112 174 L188 88" fill="none" stroke="#ffffff" stroke-width="30" '
                          'stroke-linecap="round" stroke-linejoin="round"/>\n' % INK,
                          "the tick beside a line whose layer is right")
    shape = '  %s fill="#ffffff" stroke="%s" stroke-width="18" stroke-linejoin="round"/>\n'
    out["shape_0.svg"] = svg(W, W, shape % ('<circle cx="128" cy="128" r="100"', INK), "layer 0: a circle")
    out["shape_1.svg"] = svg(W, W, shape % ('<path d="M128 24 L236 222 L20 222 Z"', INK), "layer 1: a triangle")
    out["shape_2.svg"] = svg(W, W, shape % ('<rect x="34" y="34" width="188" height="188" rx="12"', INK),
                             "layer 2: a square")
    out["retry.svg"] = svg(W, W,
                           '  <path d="M196 96 A84 84 0 1 0 212 150" fill="none" stroke="%s" stroke-width="30" '
                           'stroke-linecap="round"/>\n'
                           '  <path d="M216 40 L222 118 L146 104 Z" fill="%s" stroke="%s" stroke-width="10" '
                           'stroke-linejoin="round"/>\n' % (INK, INK, INK),
                           "empty the tube and start again")
    bag = ('  <rect x="26" y="40" width="204" height="200" rx="14" fill="#e8eef4" stroke="%s" stroke-width="10"/>\n'
           '  <rect x="26" y="40" width="204" height="30" rx="10" fill="#d95d4f" stroke="%s" stroke-width="10"/>\n'
           % (INK, INK))
    out["sample_cup.svg"] = svg(W, W,
                                '  <path d="M52 70 L204 70 L186 236 L70 236 Z" fill="#f4efe6" stroke="%s" stroke-width="12" '
                                'stroke-linejoin="round"/>\n'
                                '  <rect x="40" y="52" width="176" height="28" rx="10" fill="#ffffff" stroke="%s" stroke-width="12"/>\n'
                                '  <path d="M96 94 Q112 82 128 94 Q144 82 160 94 Q128 118 96 94 Z" fill="#c0392b" stroke="%s" '
                                'stroke-width="6"/>\n'
                                '  <rect x="66" y="140" width="124" height="40" fill="#8d6e63" stroke="%s" stroke-width="8"/>\n'
                                % (INK, INK, INK, INK), "sample: a coffee cup with a lipstick mark")
    out["sample_cigarette.svg"] = svg(W, W, bag +
                                      '  <g transform="rotate(-24 128 150)">\n'
                                      '    <rect x="58" y="130" width="120" height="36" rx="6" fill="#ffffff" stroke="%s" stroke-width="10"/>\n'
                                      '    <rect x="178" y="130" width="44" height="36" rx="6" fill="#e0a458" stroke="%s" stroke-width="10"/>\n'
                                      '    <rect x="46" y="130" width="20" height="36" rx="6" fill="#5c5f73" stroke="%s" stroke-width="8"/>\n'
                                      '  </g>\n' % (INK, INK, INK), "sample: a cigarette end in an evidence bag")
    out["sample_hair.svg"] = svg(W, W, bag +
                                 '  <path d="M60 210 C90 120 120 230 150 140 S200 110 196 90" fill="none" stroke="%s" '
                                 'stroke-width="20" stroke-linecap="round"/>\n'
                                 '  <path d="M60 210 C90 120 120 230 150 140 S200 110 196 90" fill="none" stroke="#a0522d" '
                                 'stroke-width="9" stroke-linecap="round"/>\n'
                                 '  <circle cx="60" cy="210" r="12" fill="#f2c94c" stroke="%s" stroke-width="6"/>\n'
                                 % (INK, INK), "sample: a hair with its root in an evidence bag")
    out["sample_glove.svg"] = svg(W, W,
                                  '  <path d="M70 236 L70 120 L58 64 Q66 50 80 62 L94 112 L96 40 Q110 28 122 40 L124 108 '
                                  'L134 36 Q148 26 158 40 L156 112 L172 56 Q186 48 192 62 L180 140 L204 118 Q222 118 216 138 '
                                  'L178 200 L178 236 Z" fill="#4a6fa5" stroke="%s" stroke-width="12" stroke-linejoin="round"/>\n'
                                  '  <ellipse cx="134" cy="176" rx="26" ry="16" fill="#8e2c2c" stroke="%s" stroke-width="6"/>\n'
                                  % (INK, INK), "sample: a glove with a stain")
    return out


def main(root):
    folder = os.path.join(root, "analyse_dna")
    os.makedirs(folder, exist_ok=True)
    for name, text in sorted(pictures().items()):
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                              "assets", "sprites"))
