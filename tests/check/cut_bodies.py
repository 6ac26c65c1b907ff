#!/usr/bin/env python3
"""Writes a listing with every method body cut down to "ret".

    cut_bodies.py LISTING OUT [REMOVE...]

The lines of a body after its ".maxstack" line, up to the method's closing
line, become one "ret"; the declaration lines stay. Each REMOVE, a method's
end name as its closing line gives it ("Type::Name"), drops every method of
that name whole. Line ends are kept as they are."""
import re
import sys

source, target = sys.argv[1], sys.argv[2]
removed = set(sys.argv[3:])
maxstack = re.compile(rb'^(\s*)\.maxstack\b')
method = re.compile(rb'^(\s*)\.method\b')
end_name = re.compile(rb'// end of method (\S+)')

with open(source, 'rb') as f:
    lines = f.read().splitlines(keepends=True)
out = []
pending = []   # the lines of the method being read, while it may be removed
cutting = False
closing = b''  # how the method's closing line begins: its indentation and "}"
for line in lines:
    start = method.match(line)
    if start:
        pending = [line]
        closing = start.group(1) + b'}'
        cutting = False
        continue
    if not pending:
        out.append(line)
        continue
    if line.startswith(closing):
        pending.append(line)
        name = end_name.search(line)
        if not name or name.group(1).decode() not in removed:
            out.extend(pending)
        pending = []
        cutting = False
        continue
    if cutting:
        continue
    pending.append(line)
    found = maxstack.match(line)
    if found:
        ending = b'\r\n' if line.endswith(b'\r\n') else b'\n'
        pending.append(found.group(1) + b'IL_0000:  ret' + ending)
        cutting = True
out.extend(pending)
with open(target, 'wb') as f:
    f.write(b''.join(out))
