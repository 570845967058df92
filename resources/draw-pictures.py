#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""Draws the program's pictures into this folder.

    drillmate.png            the program icon, 32 x 32
    drillmate-<N>.png        larger renderings of the same icon, for the desktop's icon theme
    smile.gif                48 x 48, 16-colour palette, 6 frames of 0.10 s, looping for ever
    sad.gif                  50 x 46, 128-colour palette, 18 frames of 0.05 s, 1000 loops

Needs Debian's python3-pil and fonts-dejavu-core. The output is the same on every run, so the
committed files only change when this script does.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SCALE = 8  # drawn large, then reduced, for smooth edges


def icon(size):
    big = size * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    unit = big / 32.0
    draw.rounded_rectangle([unit * 1, unit * 1, big - unit * 1, big - unit * 1],
                           radius=unit * 3, fill=(0, 0, 128, 255))
    draw.rectangle([unit * 4, unit * 4, big - unit * 4, big - unit * 4], fill=(255, 255, 255, 255))
    font = ImageFont.truetype(FONT, int(unit * 11))
    ink = (0, 0, 0, 255)
    # 1 over + 4, right-aligned like a column sum, with the rule under them.
    right = big - unit * 7
    top_width = draw.textlength("1", font=font)
    draw.text((right - top_width, unit * 4.5), "1", font=font, fill=ink)
    bottom_width = draw.textlength("4", font=font)
    draw.text((right - bottom_width, unit * 14), "4", font=font, fill=ink)
    draw.text((unit * 7, unit * 14), "+", font=font, fill=ink)
    draw.rectangle([unit * 7, unit * 25.5, right, unit * 27], fill=ink)
    return image.resize((size, size), Image.LANCZOS)


def face(width, height, skin, frame, frames, smiling):
    big_w, big_h = width * SCALE, height * SCALE
    image = Image.new("RGBA", (big_w, big_h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    s = SCALE
    margin = 1.5 * s
    # The outline is a black disc under a smaller face, so the rim's soft edge stays black.
    rim = 2.4 * s
    draw.ellipse([margin, margin, big_w - margin, big_h - margin], fill=(0, 0, 0, 255))
    draw.ellipse([margin + rim, margin + rim, big_w - margin - rim, big_h - margin - rim],
                 fill=skin)
    eye_w, eye_h = big_w * 0.09, big_h * 0.14
    phase = frame / frames
    # The smiling face blinks once per loop; the sad one sheds a tear.
    blink = smiling and frame == frames // 2
    for cx in (big_w * 0.35, big_w * 0.65):
        cy = big_h * 0.38
        if blink:
            draw.line([cx - eye_w, cy, cx + eye_w, cy], fill=(0, 0, 0, 255), width=int(1.4 * s))
        else:
            draw.ellipse([cx - eye_w / 2, cy - eye_h / 2, cx + eye_w / 2, cy + eye_h / 2],
                         fill=(0, 0, 0, 255))
    mouth = [big_w * 0.27, big_h * 0.42, big_w * 0.73, big_h * 0.78]
    if smiling:
        # The grin widens a little in every frame, so no two frames are alike.
        draw.arc(mouth, start=22 - 3 * frame, end=158 + 3 * frame, fill=(0, 0, 0, 255),
                 width=int(2.6 * s))
    else:
        frown = [big_w * 0.3, big_h * 0.62, big_w * 0.7, big_h * 0.95]
        draw.arc(frown, start=200, end=340, fill=(0, 0, 0, 255), width=int(2.6 * s))
        tear_y = big_h * (0.45 + 0.25 * phase)
        tear_x = big_w * 0.68
        draw.ellipse([tear_x - 1.5 * s, tear_y - 2 * s, tear_x + 1.5 * s, tear_y + 2 * s],
                     fill=(70, 140, 230, 255))
    small = image.resize((width, height), Image.LANCZOS)
    return shade(small, skin)


def shade(image, skin):
    """A soft highlight at the top left, so the face looks round."""
    pixels = image.load()
    width, height = image.size
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixels[x, y]
            if a == 0:
                continue
            d = math.hypot(x - width * 0.35, y - height * 0.3) / max(width, height)
            light = max(0.0, 0.35 - d) * 0.9
            pixels[x, y] = (min(255, int(r + (255 - r) * light)), min(255, int(g + (255 - g) * light)),
                            min(255, int(b + (255 - b) * light)), a)
    return image


def to_palette(frame, palette_image, transparent_index):
    """Maps an RGBA frame onto a fixed palette, keeping transparency in one index."""
    rgb = frame.convert("RGB").quantize(palette=palette_image, dither=Image.Dither.NONE)
    alpha = frame.getchannel("A")
    out = rgb.copy()
    out_pixels = out.load()
    alpha_pixels = alpha.load()
    for y in range(frame.size[1]):
        for x in range(frame.size[0]):
            if alpha_pixels[x, y] < 128:
                out_pixels[x, y] = transparent_index
    return out


def palette_of(colours, size):
    """A P-mode image carrying exactly `size` palette entries; entry 0 is the transparent one."""
    flat = [0, 0, 0]
    for colour in colours[: size - 1]:
        flat.extend(colour[:3])
    while len(flat) < size * 3:
        flat.extend(flat[-3:])
    holder = Image.new("P", (1, 1))
    holder.putpalette(flat)
    return holder


def quantized_colours(frames, count):
    """The `count` colours that best cover all frames' opaque pixels."""
    width, height = frames[0].size
    sheet = Image.new("RGB", (width * len(frames), height), (0, 0, 0))
    for i, frame in enumerate(frames):
        sheet.paste(frame.convert("RGB"), (i * width, 0), frame.getchannel("A"))
    quantized = sheet.quantize(colors=count, method=Image.Quantize.MEDIANCUT)
    flat = quantized.getpalette()[: count * 3]
    return [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]


def save_gif(path, frames, duration, loop, palette_size):
    colours = quantized_colours(frames, palette_size - 1)
    holder = palette_of(colours, palette_size)
    # Nothing of the faces is pure black-with-alpha-0 but the background: index 0.
    indexed = [to_palette(frame, holder, 0) for frame in frames]
    # The half-covered pixels at the rim belong to the black outline; and entry 0, the
    # transparent one, must not catch opaque pixels, which are near black when it does.
    darkest = 1 + min(range(len(colours)), key=lambda i: sum(colours[i]))
    for image, frame in zip(indexed, frames):
        pixels = image.load()
        alpha = frame.getchannel("A").load()
        for y in range(frame.size[1]):
            for x in range(frame.size[0]):
                if 128 <= alpha[x, y] < 250:
                    pixels[x, y] = darkest
                elif alpha[x, y] >= 128 and pixels[x, y] == 0:
                    pixels[x, y] = darkest
    indexed[0].save(path, save_all=True, append_images=indexed[1:], duration=duration, loop=loop,
                    transparency=0, disposal=2, optimize=False)


def main():
    icon(32).save(os.path.join(HERE, "drillmate.png"))
    for size in (64, 128, 256):
        icon(size).save(os.path.join(HERE, "drillmate-%d.png" % size))

    smile_frames = [face(48, 48, (255, 230, 0, 255), i, 6, True) for i in range(6)]
    save_gif(os.path.join(HERE, "smile.gif"), smile_frames, 100, 0, 16)

    sad_frames = [face(50, 46, (190, 215, 40, 255), i, 18, False) for i in range(18)]
    save_gif(os.path.join(HERE, "sad.gif"), sad_frames, 50, 1000, 128)


if __name__ == "__main__":
    main()
