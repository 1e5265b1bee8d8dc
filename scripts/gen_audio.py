#!/usr/bin/env python3
"""Generates the game's UI click, the lie detector's beep, the chalk's scratch and reveal, the
scanner's hum and chime, and its short music loop.

Pure arithmetic, no randomness: the same script always writes the same bytes, so
the WAV files in assets/audio/ can be regenerated and compared at any time.

    python3 scripts/gen_audio.py [output-dir]   (default: assets/audio)
"""
import math
import os
import struct
import sys
import wave

RATE = 22050  # mono, 16-bit: small files, plenty for a phone speaker


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def click():
    """A soft wooden tick: two detuned partials that die within 60 ms."""
    length = int(RATE * 0.06)
    out = []
    for i in range(length):
        t = i / RATE
        attack = min(1.0, i / 40.0)  # ~2 ms, so the speaker does not pop
        body = math.sin(2 * math.pi * 1320 * t) * math.exp(-t * 90)
        knock = 0.6 * math.sin(2 * math.pi * 2710 * t) * math.exp(-t * 160)
        out.append(attack * (body + knock))
    return out


def detector_beep():
    """The lie detector's alarm as the pen spikes: two short electronic pips, 170 ms in all."""
    out = []
    for i in range(int(RATE * 0.17)):
        t = i / RATE
        pip = t % 0.1
        gate = 1.0 if pip < 0.07 else 0.0
        edge = min(1.0, pip / 0.004, max(0.0, 0.07 - pip) / 0.004)  # no clicks at the edges
        tone = math.sin(2 * math.pi * 1760 * t) + 0.25 * math.sin(2 * math.pi * 3520 * t)
        out.append(gate * edge * tone)
    return out


def chalk_scratch():
    """Chalk dragged on a hard floor, 0.48 s that loop: grainy noise from a fixed-seed generator,
    high-passed, in little bursts of grip and slip eight times a second."""
    length = int(RATE * 0.48)
    seed = 20231
    out, previous = [], 0.0
    for i in range(length):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        noise = seed / float(1 << 30) - 1.0
        grain = noise - previous  # a first difference: the hiss without the rumble
        previous = noise
        t = i / RATE
        grip = 0.55 + 0.45 * math.sin(2 * math.pi * 8.333 * t) ** 2  # 4 whole cycles: seamless
        out.append(grain * grip)
    return out


def chalk_reveal():
    """The outline closes: a soft puff of dust and a rising two-note chime, 0.5 s."""
    length = int(RATE * 0.5)
    seed = 4242
    out = []
    for i in range(length):
        t = i / RATE
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        puff = (seed / float(1 << 30) - 1.0) * math.exp(-t * 14) * 0.5
        attack = min(1.0, i / 60.0)
        first = math.sin(2 * math.pi * 880 * t) * math.exp(-t * 7) if t < 0.5 else 0.0
        second = math.sin(2 * math.pi * 1318.5 * (t - 0.09)) * math.exp(-(t - 0.09) * 6) if t > 0.09 else 0.0
        out.append(attack * (puff + 0.6 * first + 0.6 * second))
    return out


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def add_note(buffer, start, duration, hz, gain, voice):
    """Mixes one note in; its tail wraps past the end so the loop is seamless."""
    total = len(buffer)
    first = int(start * RATE)
    count = int((duration + 0.6) * RATE)  # leave room for the release
    for i in range(count):
        t = i / RATE
        if t < 0.005:
            env = t / 0.005
        elif t < duration:
            env = math.exp(-(t - 0.005) * voice["decay"])
        else:
            env = math.exp(-(duration - 0.005) * voice["decay"]) * math.exp(-(t - duration) * 12)
        phase = 2 * math.pi * hz * t
        wave_value = math.sin(phase) + voice["second"] * math.sin(2 * phase) + voice["third"] * math.sin(3 * phase)
        buffer[(first + i) % total] += gain * env * wave_value


def music_loop():
    """A slow, light "case file" groove: a walking bass under a vibraphone
    arpeggio in A minor, four chords of two beats at 96 beats per minute (5 s)."""
    beat = 60.0 / 96.0
    bars = [  # (bass notes per beat, arpeggio chord)
        ([45, 52], [57, 60, 64, 69]),  # Am
        ([41, 48], [57, 60, 65, 69]),  # F
        ([38, 45], [57, 62, 65, 69]),  # Dm
        ([40, 44], [56, 59, 64, 68]),  # E
    ]
    length = int(round(len(bars) * 2 * beat * RATE))
    buffer = [0.0] * length
    bass = {"decay": 2.5, "second": 0.35, "third": 0.1}
    vibes = {"decay": 3.5, "second": 0.0, "third": 0.05}
    for bar, (bass_notes, chord) in enumerate(bars):
        bar_start = bar * 2 * beat
        for step, note in enumerate(bass_notes):
            add_note(buffer, bar_start + step * beat, beat * 0.9, midi_hz(note), 0.55, bass)
        pattern = [0, 1, 2, 3]
        for step, index in enumerate(pattern):
            add_note(buffer, bar_start + step * beat / 2, beat * 0.45, midi_hz(chord[index]), 0.22, vibes)
    return buffer



def scan_hum():
    """The scanner reading evidence: a soft pulsing hum, 0.8 s, that loops without a seam."""
    length = int(RATE * 0.8)
    out = []
    for i in range(length):
        t = i / RATE
        pulse = 0.6 + 0.4 * math.sin(2 * math.pi * 5 * t)  # five pulses: whole cycles in 0.8 s
        tone = math.sin(2 * math.pi * 440 * t) + 0.35 * math.sin(2 * math.pi * 880 * t)
        out.append(0.5 * pulse * tone)
    return out


def scan_found():
    """The scan completing: three rising pips, 360 ms."""
    out = []
    for k, hz in enumerate((1320, 1660, 1980)):
        for i in range(int(RATE * 0.12)):
            t = i / RATE
            edge = min(1.0, t / 0.004) * math.exp(-t * 18)
            out.append(edge * (math.sin(2 * math.pi * hz * t) + 0.2 * math.sin(4 * math.pi * hz * t)))
    return out

def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "audio")
    os.makedirs(out_dir, exist_ok=True)
    write_wav(os.path.join(out_dir, "click.wav"), click())
    write_wav(os.path.join(out_dir, "detector_beep.wav"), detector_beep())
    write_wav(os.path.join(out_dir, "music_loop.wav"), music_loop())
    write_wav(os.path.join(out_dir, "chalk_scratch.wav"), chalk_scratch())
    write_wav(os.path.join(out_dir, "chalk_reveal.wav"), chalk_reveal())
    write_wav(os.path.join(out_dir, "scan_hum.wav"), scan_hum())
    write_wav(os.path.join(out_dir, "scan_found.wav"), scan_found())


if __name__ == "__main__":
    main()
