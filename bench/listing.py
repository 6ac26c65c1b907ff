"""Structural view of an IL assembler listing, for the benchmark generators.

A listing is handled as a list of lines without line ends (text decoded as
latin-1, so every byte survives a round trip). `parse` finds the classes and
their members by the disassembler's layout: two spaces of indentation per
nesting level, a class body between "{" and "}" at the class's own column,
members at the next column, method and property bodies closed by a "}" at the
member's column. `Edits` collects non-overlapping line-range replacements and
applies them in one pass, so the result keeps the layout of the input.
"""

import re
import sys

# Deeply nested classes are parsed recursively.
sys.setrecursionlimit(20000)

CODE_SIZE = re.compile(r"// Code size\s+(\d+) \(0x[0-9a-fA-F]+\)")
MAX_STACK = re.compile(r"\.maxstack\s+(\d+)")


class Method:
    def __init__(self, cls, start, end, depth):
        self.cls = cls
        self.start = start          # the ".method" line
        self.end = end              # the closing "}" line
        self.depth = depth
        self.code_size = None       # index of the "// Code size" line
        self.max_stack = None       # index of the ".maxstack" line

    def has_code(self):
        return self.code_size is not None and self.max_stack is not None


class Klass:
    def __init__(self, parent, start, depth):
        self.parent = parent
        self.start = start          # the ".class" line
        self.brace = None           # the "{" line
        self.end = None             # the "}" line
        self.depth = depth
        self.methods = []
        self.fields = []            # line indices
        self.members = []           # (kind, first line, last line) in order
        self.nested = []

    def short_name(self, lines):
        """The class name as the disassembler writes it in end comments."""
        for m in self.methods:
            text = lines[m.end]
            pos = text.find("// end of method ")
            if pos >= 0 and "::" in text[pos:]:
                return text[pos + 17:].rsplit("::", 1)[0]
        header = lines[self.start].split()
        name = header[-1] if header else "Type"
        name = name.split("<", 1)[0]
        return name.rsplit(".", 1)[-1]


class Listing:
    def __init__(self, lines):
        self.lines = lines
        self.classes = []           # top-level classes
        self.all_classes = []
        self.methods = []


def _starts_at(line, column, keyword):
    return line.startswith(keyword, column) and line[:column].strip() == ""


def _closing(lines, i, column, what):
    """Index of the first line at or after i whose "}" stands at column."""
    n = len(lines)
    prefix = " " * column + "}"
    while i < n and not lines[i].startswith(prefix):
        i += 1
    if i >= n:
        raise ValueError(f"no closing brace for {what}")
    return i


def _parse_class(lst, parent, i, depth):
    lines = lst.lines
    k = Klass(parent, i, depth)
    lst.all_classes.append(k)
    col = 2 * depth
    mcol = col + 2
    open_prefix = " " * col + "{"
    j = i + 1
    while not lines[j].startswith(open_prefix):
        j += 1
    k.brace = j
    j += 1
    close_prefix = " " * col + "}"
    n = len(lines)
    while j < n:
        line = lines[j]
        if line.startswith(close_prefix):
            k.end = j
            return k, j + 1
        if _starts_at(line, mcol, ".class"):
            child, j2 = _parse_class(lst, k, j, depth + 1)
            k.nested.append(child)
            k.members.append(("class", j, j2 - 1))
            j = j2
            continue
        if _starts_at(line, mcol, ".method"):
            end = _closing(lines, j + 1, mcol, "method")
            m = Method(k, j, end, depth + 1)
            for t in range(j + 1, end):
                body = lines[t]
                if m.code_size is None and "// Code size" in body:
                    m.code_size = t
                elif m.max_stack is None and ".maxstack" in body:
                    m.max_stack = t
                    break
            k.methods.append(m)
            lst.methods.append(m)
            k.members.append(("method", j, end))
            j = end + 1
            continue
        if _starts_at(line, mcol, ".property") or _starts_at(line, mcol, ".event"):
            end = _closing(lines, j + 1, mcol, "property")
            k.members.append(("property", j, end))
            j = end + 1
            continue
        if _starts_at(line, mcol, ".field"):
            k.fields.append(j)
            k.members.append(("field", j, j))
        j += 1
    raise ValueError(f"class at line {i + 1} is not closed")


def parse(lines):
    lst = Listing(lines)
    i = 0
    n = len(lines)
    while i < n:
        if lines[i].startswith(".class"):
            k, i = _parse_class(lst, None, i, 0)
            lst.classes.append(k)
        else:
            i += 1
    return lst


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    data = data.replace("\r\n", "\n")
    if data.endswith("\n"):
        data = data[:-1]
    return data.split("\n")


def write_crlf(path, lines):
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))


def write_lf(path, lines):
    with open(path, "wb") as f:
        f.write(("\n".join(lines) + "\n").encode("latin-1"))


class Edits:
    """Line-range replacements on one listing, applied together."""

    def __init__(self, lines):
        self.lines = lines
        self.edits = []             # (start, stop, new lines)

    def replace(self, start, stop, new_lines):
        self.edits.append((start, stop, list(new_lines)))

    def insert(self, at, new_lines):
        self.edits.append((at, at, list(new_lines)))

    def apply(self):
        out = []
        pos = 0
        for start, stop, new in sorted(self.edits, key=lambda e: (e[0], e[1])):
            if start < pos:
                raise ValueError(f"overlapping edits at line {start + 1}")
            out.extend(self.lines[pos:start])
            out.extend(new)
            pos = stop
        out.extend(self.lines[pos:])
        return out


def set_code_size(line, size):
    return CODE_SIZE.sub(f"// Code size       {size} (0x{size:x})", line)


def code_size_of(line):
    m = CODE_SIZE.search(line)
    return int(m.group(1)) if m else 0


def set_max_stack(line, value):
    return MAX_STACK.sub(f".maxstack  {value}", line)


def max_stack_of(line):
    m = MAX_STACK.search(line)
    return int(m.group(1)) if m else 0
