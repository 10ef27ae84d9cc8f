#!/usr/bin/env python3
"""Turns the <text> elements of hand-written SVG pictures into outlines (<path>), in place.

Pictures keep their letters as outlines so they look the same whatever fonts a machine has,
and drawing them needs no font lookup. Arial, which the pictures are drawn in, is taken from
Liberation Sans (same metrics). The text stays in a comment after its outline.

Build the helper once, then run it on the pictures:
    g++ -std=c++20 -fPIC outline_text.cpp -o /tmp/outline_text \
        $(pkg-config --cflags --libs Qt6Gui)
    scripts/svg-text-outlines/outline_svg_text.py /tmp/outline_text resources/images/*.svg

Handles what the pictures use: one <text> a line, its font attributes on itself or on the
enclosing <g> elements (font-family, font-size, font-weight, text-anchor, x, y).
"""
import re
import subprocess
import sys

ATTRIBUTE = re.compile(r'([\w-]+)="([^"]*)"')


def outline(program, attributes, text):
    family = attributes.get('font-family', 'Arial')
    if family == 'Arial':
        family = 'Liberation Sans'
    weight = '700' if attributes.get('font-weight') == 'bold' else '400'
    result = subprocess.run(
        [program, family, weight, attributes.get('font-size', '16'),
         attributes.get('text-anchor', 'start'), attributes.get('x', '0'),
         attributes.get('y', '0'), text],
        capture_output=True, text=True, check=True)
    return result.stdout.strip()


def outline_file(program, path):
    groups = []
    lines = []
    for line in open(path, encoding='utf-8').read().split('\n'):
        group = re.search(r'<g\b([^>]*?)>', line)
        if group and not group.group(0).endswith('/>'):
            groups.append(dict(ATTRIBUTE.findall(group.group(1))))
        element = re.search(r'<text\b([^>]*)>([^<]*)</text>', line)
        if element:
            inherited = {}
            for attributes in groups:
                inherited.update(attributes)
            own = dict(ATTRIBUTE.findall(element.group(1)))
            inherited.update(own)
            data = outline(program, inherited, element.group(2))
            fill = f' fill="{own["fill"]}"' if 'fill' in own else ''
            words = element.group(2).replace('--', '')
            line = (line[:element.start()] + f'<path{fill} d="{data}"/><!-- "{words}" -->' +
                    line[element.end():])
        if '</g>' in line and groups:
            groups.pop()
        lines.append(line)
    open(path, 'w', encoding='utf-8').write('\n'.join(lines))


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    for picture in sys.argv[2:]:
        if '<text' in open(picture, encoding='utf-8').read():
            outline_file(sys.argv[1], picture)
