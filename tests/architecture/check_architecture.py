#!/usr/bin/env python3
"""The layering of src/, checked from the sources and the built rules library.

  check_architecture.py SRC_DIR [--rules-library libvantoro_rules.a] [--nm nm]

1. The rules (cards, eval, cashier, table) are plain C++: no Qt, no files, no
   threads, no environment, no operating-system entropy; they include only
   each other.
2. Every folder of src/ includes only the folders of the layers below it.
3. With --rules-library: the built library asks the linker for none of
   those things either (nm -u), which also catches a call the text check
   cannot see, e.g. one behind a macro.
4. No include cycle between units (a header and its .cpp files): a cycle
   makes two units one in all but name, and neither can be tested alone.

Prints every fault found and exits 1 if there was any.
"""
import argparse
import os
import re
import subprocess
import sys

RULES = ("cards", "eval", "cashier", "table")

# Which folders of src/ each folder may include from (itself always).
ALLOWED = {
    "cards": set(),
    "eval": {"cards"},
    "cashier": {"cards", "eval"},
    "table": {"cards", "eval", "cashier"},
    "entropy": {"cards"},
    "settings": set(),
    "recall": set(RULES) | {"settings"},
    "analysis": set(RULES),
    "images": set(RULES),
    "art": set(RULES) | {"images"},
    "sound": set(RULES) | {"settings"},
    "model": set(RULES),
    "ui": set(RULES) | {"settings", "recall", "analysis", "images", "art", "sound", "model"},
    "app": set(RULES) | {"entropy", "settings", "recall", "analysis", "images", "art", "sound", "model", "ui"},
}

# Standard and system headers that mean files, threads, the environment or
# the operating system.
FORBIDDEN_HEADERS = {
    "fstream", "filesystem", "cstdio", "stdio.h", "iostream", "istream", "ostream",
    "thread", "mutex", "shared_mutex", "future", "atomic", "condition_variable",
    "semaphore", "latch", "barrier", "stop_token", "execution",
    "cstdlib", "stdlib.h", "unistd.h", "fcntl.h", "pthread.h", "dirent.h", "dlfcn.h",
}
FORBIDDEN_HEADER_PREFIXES = ("sys/", "linux/", "SDL")

# Calls and names that reach outside the program, whatever header brought them.
FORBIDDEN_CALLS = [
    (r"\b(secure_)?getenv\s*\(", "reads the environment"),
    (r"\bsetenv\s*\(|\bputenv\s*\(", "changes the environment"),
    (r"\bfopen\s*\(|\bfreopen\s*\(", "opens a file"),
    (r"(::|\b)open(at)?\s*\(", "opens a file"),
    (r"\bstd::(j?thread|async)\b|\bpthread_\w+", "starts a thread"),
    (r"\brandom_device\b|\bgetrandom\s*\(|/dev/u?random", "reads the system's entropy"),
    (r"\bsystem\s*\(|\bpopen\s*\(|\bfork\s*\(|\bexec[lv]p?e?\s*\(", "runs a program"),
]

# Undefined symbols the rules library must not need.
FORBIDDEN_SYMBOLS = {
    "pthread_create", "fopen", "fopen64", "freopen", "open", "open64", "openat", "openat64",
    "getenv", "secure_getenv", "setenv", "putenv", "getrandom", "system", "popen", "fork",
}

# The same through the C++ library, demangled.
FORBIDDEN_LIBRARY_CALLS = (r"std::(j?thread|this_thread)\b|std::filesystem::|std::basic_[io]?fstream|"
                           r"std::basic_filebuf|std::random_device|std::(recursive_|timed_|shared_)?mutex|std::__atomic")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def source_files(src):
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def code_only(text):
    """The text without comments, string and character literals (kept line for line)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check_rules_text(files, faults):
    for rel, path in files:
        if rel.split("/")[0] not in RULES:
            continue
        text = open(path, encoding="utf-8").read()
        for m in INCLUDE.finditer(text):
            kind, header = m.group(1), m.group(2)
            where = f"{rel}:{line_of(text, m.start())}"
            if re.match(r"Q[A-Za-z]", header) or header.startswith("Qt"):
                faults.append(f"{where}: the rules include the Qt header <{header}>")
            elif kind == "<" and (header in FORBIDDEN_HEADERS or header.startswith(FORBIDDEN_HEADER_PREFIXES)):
                faults.append(f"{where}: the rules include <{header}> (files, threads or the system)")
        code = code_only(text)
        for pattern, what in FORBIDDEN_CALLS:
            for m in re.finditer(pattern, code):
                faults.append(f"{rel}:{line_of(code, m.start())}: the rules' code {what}: '{m.group(0).strip()}'")


def project_includes(files, src):
    """(file, line, included file relative to src) for every include of a file of src/."""
    for rel, path in files:
        text = open(path, encoding="utf-8").read()
        for m in INCLUDE.finditer(text):
            if m.group(1) == '"' and os.path.isfile(os.path.join(src, m.group(2))):
                yield rel, line_of(text, m.start()), m.group(2)


def check_layers(files, src, faults):
    for rel, line, included in project_includes(files, src):
        here, there = rel.split("/")[0], included.split("/")[0]
        if here == there:
            continue
        if here not in ALLOWED:
            faults.append(f"{rel}: the folder src/{here} has no place in the layers (tests/architecture)")
        elif there not in ALLOWED[here]:
            faults.append(f"{rel}:{line}: src/{here} includes {included}, from a layer it must not use")


def unit_of(rel, headers):
    """A header and the .cpp files that implement it are one unit: foo.h,
    foo.cpp and foo_more.cpp (when there is no foo_more.h) are all 'foo'."""
    stem = rel.rsplit(".", 1)[0]
    if rel.endswith(".h") or stem in headers:
        return stem
    folder, _, name = stem.rpartition("/")
    best = None
    for h in headers:
        hfolder, _, hname = h.rpartition("/")
        if hfolder == folder and name.startswith(hname + "_") and (best is None or len(h) > len(best)):
            best = h
    return best or stem


def strongly_connected(graph):
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            result.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return result


def one_cycle(graph, members):
    """A shortest way round the component from its first member."""
    start = members[0]
    inside = set(members)
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(graph.get(v, ())):
            if w not in inside:
                continue
            if w == start:
                path = [v]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if w not in previous:
                previous[w] = v
                queue.append(w)
    return members


def check_cycles(files, src, faults):
    headers = {rel.rsplit(".", 1)[0] for rel, _ in files if rel.endswith(".h")}
    graph, why = {}, {}
    for rel, line, included in project_includes(files, src):
        a, b = unit_of(rel, headers), unit_of(included, headers)
        if a != b:
            graph.setdefault(a, set()).add(b)
            why.setdefault((a, b), f"{rel}:{line}")
    for component in strongly_connected(graph):
        if len(component) < 2:
            continue
        cycle = one_cycle(graph, component)
        steps = [f"{a} -> {b} ({why[(a, b)]})" for a, b in zip(cycle, cycle[1:])]
        faults.append("include cycle between " + ", ".join(component) + ":\n    " + "\n    ".join(steps))


def check_symbols(library, nm, faults):
    run = subprocess.run([nm, "-u", "-C", library], capture_output=True, text=True)
    if run.returncode != 0:
        faults.append(f"{nm} -u {library} failed: {run.stderr.strip()}")
        return
    for line in run.stdout.splitlines():
        symbol = line.split()[-1] if line.split() else ""
        name = symbol.split("@")[0]
        if name in FORBIDDEN_SYMBOLS or name.startswith("pthread_") or re.search(FORBIDDEN_LIBRARY_CALLS, line):
            faults.append(f"{os.path.basename(library)} needs '{line.split(None, 1)[-1]}' "
                          "(files, threads, the environment or the system)")
        elif re.search(r"\bQ[A-Z]\w*::|\bqt_|\bQt::", line):
            faults.append(f"{os.path.basename(library)} needs the Qt symbol '{line.split(None, 1)[-1]}'")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", help="the src/ folder")
    parser.add_argument("--rules-library", help="the built rules library, for its undefined symbols")
    parser.add_argument("--nm", default="nm")
    args = parser.parse_args()

    files = list(source_files(args.src))
    if not files:
        print(f"architecture: no sources under {args.src}")
        return 1
    faults = []
    check_rules_text(files, faults)
    check_layers(files, args.src, faults)
    if args.rules_library:
        check_symbols(args.rules_library, args.nm, faults)
    check_cycles(files, args.src, faults)
    for fault in faults:
        print(f"architecture: {fault}")
    if faults:
        print(f"architecture: {len(faults)} fault(s)")
        return 1
    print(f"architecture: {len(files)} files of src/ keep their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
