#!/usr/bin/env python3
"""Points material colours at the shared palette of content/data/look.json.

Every "#RRGGBB" colour property of content/materials/*.json whose value is a palette colour
becomes "@name"; colours the palette lacks are listed, so the palette can grow to hold them.
Run from the repository root; --check only reports (exit 1 when a file would change).
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def main():
    check = "--check" in sys.argv
    palette = json.loads((ROOT / "content/data/look.json").read_text())["palette"]
    by_value = {v.upper(): k for k, v in palette.items()}
    changed, missing = [], []
    for path in sorted((ROOT / "content/materials").glob("*.json")):
        text = path.read_text()
        props = json.loads(text).get("properties", {})
        new = text
        for key, value in props.items():
            if not (isinstance(value, str) and value.startswith("#")):
                continue
            name = by_value.get(value.upper())
            if name is None:
                missing.append(f"{path.name}: {key} {value}")
                continue
            new = new.replace(f'"{key}": "{value}"', f'"{key}": "@{name}"')
        if new != text:
            changed.append(path.name)
            if not check:
                path.write_text(new)
    for m in missing:
        print("not in the palette:", m)
    print(("would change: " if check else "changed: ") + (", ".join(changed) or "nothing"))
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
