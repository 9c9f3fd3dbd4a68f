#!/usr/bin/env python3
"""Writes the equipment models (hats, masks, pets as primitive templates) and the equipment data
assets into content/. Deterministic: rerunning gives the same files.

    python3 tools/equipgen/equipgen.py [content-dir]
"""
import json
import os
import sys

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")


def part(name, mesh, mat, pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0)):
    t = {"position": list(pos), "scale": list(scale)}
    if any(rot):
        t["rotation"] = list(rot)
    return {"name": name, "transform": t, "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [mat]}]}


def cone(name, mat, base, height, steps=4, y0=0.0):
    """A cone from stacked cylinders, widest at the bottom."""
    out = []
    for i in range(steps):
        f = 1.0 - i / steps
        h = height / steps
        out.append(part(f"{name}{i}", "cylinder", mat, (0, y0 + h * (i + 0.5), 0), (base * f, h / 2, base * f)))
    return out


# ---------------------------------------------------------------- hats (sit on y = 0, face -z)
HATS = [
    ("Egg", [part("Shell", "sphere", "toy_white", (0, 0.12, 0), (0.32, 0.34, 0.32)),
             part("Crack", "cube", "toy_yellow", (0, 0.2, -0.15), (0.2, 0.03, 0.03), (0, 0, 12))]),
    ("KungFuBand", [part("Band", "cylinder", "toy_red", (0, 0.04, 0), (0.34, 0.04, 0.34)),
                    part("TailA", "cube", "toy_red", (0.2, 0.0, 0.1), (0.05, 0.16, 0.03), (0, 0, 30)),
                    part("TailB", "cube", "toy_red", (0.22, -0.02, 0.13), (0.05, 0.14, 0.03), (0, 0, 55))]),
    ("Plunger", [part("Cup", "sphere", "toy_red", (0, 0.05, 0), (0.3, 0.18, 0.3)),
                 part("Stick", "cylinder", "wood", (0, 0.25, 0), (0.06, 0.18, 0.06))]),
    ("Crown", [part("Ring", "cylinder", "gold", (0, 0.06, 0), (0.3, 0.06, 0.3))]
     + [part(f"Point{i}", "sphere", "gold", (0.13 * x, 0.16, 0.13 * z), (0.07, 0.07, 0.07))
        for i, (x, z) in enumerate([(1, 0), (0.31, -0.95), (-0.81, -0.59), (-0.81, 0.59), (0.31, 0.95)])]
     + [part("Gem", "sphere", "toy_red", (0, 0.07, -0.15), (0.06, 0.06, 0.03))]),
    ("Flower", [part("Heart", "sphere", "toy_yellow", (0, 0.1, 0), (0.12, 0.12, 0.12))]
     + [part(f"Petal{i}", "sphere", "flower_pink", (0.11 * x, 0.08, 0.11 * z), (0.12, 0.06, 0.12))
        for i, (x, z) in enumerate([(1, 0), (0.31, -0.95), (-0.81, -0.59), (-0.81, 0.59), (0.31, 0.95)])]),
    ("Box", [part("Box", "cube", "wood", (0, 0.14, 0), (0.32, 0.28, 0.32)),
             part("Flap", "cube", "wood", (0.12, 0.3, 0), (0.14, 0.02, 0.3), (0, 0, -30))]),
    ("Octopus", [part("Head", "sphere", "toy_purple", (0, 0.15, 0), (0.3, 0.28, 0.3)),
                 part("EyeL", "sphere", "toy_white", (-0.06, 0.18, -0.13), (0.07, 0.07, 0.04)),
                 part("EyeR", "sphere", "toy_white", (0.06, 0.18, -0.13), (0.07, 0.07, 0.04))]
     + [part(f"Arm{i}", "capsule", "toy_purple", (0.13 * x, 0.02, 0.13 * z), (0.05, 0.07, 0.05), (0, 0, 90 * x))
        for i, (x, z) in enumerate([(1, 0), (-1, 0), (0.5, -0.8), (-0.5, -0.8)])]),
    ("Horn", [part("Base", "sphere", "toy_white", (0, 0.03, 0), (0.14, 0.06, 0.14))]
     + cone("Horn", "gold", 0.12, 0.34, 5, 0.02)),
    ("Headphones", [part("Band", "cube", "ink", (0, 0.2, 0), (0.3, 0.04, 0.06)),
                    part("SideL", "cube", "ink", (-0.16, 0.1, 0), (0.03, 0.2, 0.05)),
                    part("SideR", "cube", "ink", (0.16, 0.1, 0), (0.03, 0.2, 0.05)),
                    part("CupL", "cylinder", "toy_teal", (-0.18, 0.0, 0), (0.14, 0.04, 0.14), (0, 0, 90)),
                    part("CupR", "cylinder", "toy_teal", (0.18, 0.0, 0), (0.14, 0.04, 0.14), (0, 0, 90))]),
    ("TopHat", [part("Brim", "cylinder", "ink", (0, 0.01, 0), (0.36, 0.01, 0.36)),
                part("Crown", "cylinder", "ink", (0, 0.17, 0), (0.24, 0.16, 0.24)),
                part("Band", "cylinder", "toy_red", (0, 0.06, 0), (0.245, 0.03, 0.245))]),
    ("Balloon", [part("Clip", "cylinder", "toy_white", (0, 0.02, 0), (0.1, 0.02, 0.1)),
                 part("String", "cylinder", "toy_white", (0, 0.2, 0), (0.01, 0.18, 0.01)),
                 part("Balloon", "sphere", "toy_red", (0, 0.5, 0), (0.26, 0.3, 0.26))]),
    ("Cap", [part("Dome", "sphere", "toy_blue", (0, 0.02, 0), (0.3, 0.24, 0.3)),
             part("Brim", "cube", "toy_blue", (0, 0.0, -0.17), (0.22, 0.02, 0.16)),
             part("Button", "sphere", "toy_white", (0, 0.14, 0), (0.05, 0.03, 0.05))]),
    ("Beanie", [part("Knit", "sphere", "toy_orange", (0, 0.06, 0), (0.32, 0.22, 0.32)),
                part("Rim", "cylinder", "toy_white", (0, 0.0, 0), (0.33, 0.03, 0.33)),
                part("Pompom", "sphere", "toy_white", (0, 0.2, 0), (0.1, 0.1, 0.1))]),
    ("DevilHorns", [part("HornL", "capsule", "toy_red", (-0.1, 0.1, 0), (0.06, 0.1, 0.06), (0, 0, 25)),
                    part("HornR", "capsule", "toy_red", (0.1, 0.1, 0), (0.06, 0.1, 0.06), (0, 0, -25))]),
    ("StrawHat", cone("Straw", "toy_yellow", 0.46, 0.16, 4, 0.0)
     + [part("Band", "cylinder", "toy_red", (0, 0.03, 0), (0.36, 0.02, 0.36))]),
    ("Leaves", [part(f"Leaf{i}", "sphere", "grass", (0.08 * x, 0.06 + 0.03 * i, 0.08 * z), (0.16, 0.04, 0.08), (0, 60 * i, 20))
                for i, (x, z) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1), (0.5, 0.5)])]),
    ("PartyHat", cone("Cone", "toy_purple", 0.24, 0.36, 5, 0.0)
     + [part("Pompom", "sphere", "toy_yellow", (0, 0.38, 0), (0.08, 0.08, 0.08)),
        part("Stripe", "cylinder", "toy_yellow", (0, 0.1, 0), (0.2, 0.015, 0.2))]),
    ("PaperRoll", [part("Roll", "cylinder", "toy_white", (0, 0.12, 0), (0.26, 0.12, 0.26)),
                   part("Core", "cylinder", "wood", (0, 0.125, 0), (0.1, 0.121, 0.1)),
                   part("Sheet", "cube", "toy_white", (0, 0.06, -0.13), (0.2, 0.12, 0.01))]),
]

# ---------------------------------------------------------------- masks (worn on -z, facing the camera)
MASKS = [
    ("Sunglasses", [part("LensL", "cylinder", "ink", (-0.07, 0, 0), (0.11, 0.01, 0.09), (90, 0, 0)),
                    part("LensR", "cylinder", "ink", (0.07, 0, 0), (0.11, 0.01, 0.09), (90, 0, 0)),
                    part("Bridge", "cube", "ink", (0, 0.02, 0), (0.06, 0.015, 0.01))]),
    ("ClownNose", [part("Nose", "sphere", "toy_red", (0, 0, -0.02), (0.12, 0.12, 0.12))]),
    ("NinjaBand", [part("Band", "cube", "ink", (0, 0, 0), (0.32, 0.08, 0.02)),
                   part("EyeL", "sphere", "toy_white", (-0.06, 0, -0.012), (0.05, 0.03, 0.01)),
                   part("EyeR", "sphere", "toy_white", (0.06, 0, -0.012), (0.05, 0.03, 0.01))]),
    ("Moustache", [part("Left", "capsule", "ink", (-0.06, -0.05, 0), (0.05, 0.06, 0.04), (0, 0, 70)),
                   part("Right", "capsule", "ink", (0.06, -0.05, 0), (0.05, 0.06, 0.04), (0, 0, -70))]),
    ("HeroMask", [part("Band", "cube", "toy_red", (0, 0, 0), (0.3, 0.09, 0.02)),
                  part("EyeL", "sphere", "toy_white", (-0.065, 0, -0.012), (0.06, 0.04, 0.01)),
                  part("EyeR", "sphere", "toy_white", (0.065, 0, -0.012), (0.06, 0.04, 0.01))]),
    ("Goggles", [part("Strap", "cube", "metal", (0, 0, 0.01), (0.32, 0.04, 0.02)),
                 part("GlassL", "cylinder", "toy_teal", (-0.07, 0, -0.01), (0.11, 0.02, 0.11), (90, 0, 0)),
                 part("GlassR", "cylinder", "toy_teal", (0.07, 0, -0.01), (0.11, 0.02, 0.11), (90, 0, 0))]),
]


# ---------------------------------------------------------------- pets (stand on y = 0, face -z)
def eyes(y, z, spread=0.05):
    return [part("EyeL", "sphere", "ink", (-spread, y, z), (0.04, 0.05, 0.03)),
            part("EyeR", "sphere", "ink", (spread, y, z), (0.04, 0.05, 0.03))]


PETS = [
    ("Chick", [part("Body", "sphere", "toy_yellow", (0, 0.13, 0), (0.26, 0.26, 0.26)),
               part("Beak", "sphere", "toy_orange", (0, 0.14, -0.13), (0.07, 0.04, 0.06))] + eyes(0.19, -0.11)),
    ("Piggy", [part("Body", "sphere", "piggy", (0, 0.13, 0), (0.3, 0.25, 0.28)),
               part("Snout", "cylinder", "flower_pink", (0, 0.13, -0.14), (0.09, 0.02, 0.07), (90, 0, 0)),
               part("EarL", "cube", "piggy", (-0.08, 0.25, 0), (0.06, 0.05, 0.02), (0, 0, 30)),
               part("EarR", "cube", "piggy", (0.08, 0.25, 0), (0.06, 0.05, 0.02), (0, 0, -30))] + eyes(0.18, -0.12)),
    ("Puppy", [part("Body", "sphere", "puppy", (0, 0.12, 0), (0.28, 0.24, 0.3)),
               part("EarL", "capsule", "puppy_ear", (-0.13, 0.16, 0), (0.05, 0.07, 0.04)),
               part("EarR", "capsule", "puppy_ear", (0.13, 0.16, 0), (0.05, 0.07, 0.04)),
               part("Nose", "sphere", "ink", (0, 0.13, -0.15), (0.04, 0.03, 0.03))] + eyes(0.18, -0.12)),
    ("Frog", [part("Body", "sphere", "grass", (0, 0.1, 0), (0.32, 0.2, 0.28)),
              part("BumpL", "sphere", "grass", (-0.07, 0.2, -0.05), (0.1, 0.1, 0.1)),
              part("BumpR", "sphere", "grass", (0.07, 0.2, -0.05), (0.1, 0.1, 0.1))] + eyes(0.22, -0.09, 0.07)),
    ("Bunny", [part("Body", "sphere", "toy_white", (0, 0.12, 0), (0.26, 0.24, 0.26)),
               part("EarL", "capsule", "toy_white", (-0.05, 0.3, 0), (0.05, 0.1, 0.04), (0, 0, 10)),
               part("EarR", "capsule", "toy_white", (0.05, 0.3, 0), (0.05, 0.1, 0.04), (0, 0, -10)),
               part("Nose", "sphere", "flower_pink", (0, 0.12, -0.13), (0.04, 0.03, 0.03))] + eyes(0.17, -0.11)),
    ("Cat", [part("Body", "sphere", "toy_purple", (0, 0.12, 0), (0.28, 0.24, 0.28)),
             part("EarL", "cube", "toy_purple", (-0.08, 0.24, 0), (0.06, 0.08, 0.03), (0, 0, 20)),
             part("EarR", "cube", "toy_purple", (0.08, 0.24, 0), (0.06, 0.08, 0.03), (0, 0, -20)),
             part("Tail", "capsule", "toy_purple", (0.14, 0.12, 0.08), (0.04, 0.1, 0.04), (0, 0, -40))] + eyes(0.16, -0.12)),
]


def write(path, data):
    full = os.path.join(CONTENT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def model(kind, index, name, parts, extra=None):
    obj = {"_": f"{kind} {index}: made by tools/equipgen.", "name": f"{kind}_{index}_{name}",
           "components": extra or [], "children": parts}
    return obj


def main():
    hats = []
    for i, (name, parts) in enumerate(HATS):
        write(f"templates/equipment/hat_{i}.json", model("Hat", i, name, parts))
        hats.append(f"templates/equipment/hat_{i}.json")
    masks = []
    for i, (name, parts) in enumerate(MASKS):
        write(f"templates/equipment/mask_{i}.json", model("Mask", i, name, parts))
        masks.append(f"templates/equipment/mask_{i}.json")
    pets = []
    for i, (name, parts) in enumerate(PETS):
        write(f"templates/equipment/pet_{i}.json", model("Pet", i, name, parts, [{"type": "Pet"}]))
        pets.append(f"templates/equipment/pet_{i}.json")
    skins = 15
    icon = lambda kind, i: f"textures/icons/{kind}_{i}.png"
    write("data/DataTextureSkin.json", {
        "_": "What dresses arms and characters; made by tools/equipgen.",
        "type": "DataTextureSkin",
        "skinIcons": [icon("skin", i) for i in range(skins)],
        "skinTextures": [f"textures/skins/skin_{i}.png" for i in range(skins)],
        "skinObjectName": ["", "", "SkinObject_Ninja", "", "", "", "", "", "", "SkinObject_Gold", "", "", "", "SkinObject_Robot", ""],
        "levelBonusIcon": [], "levelBonusIndex": [],
        "numberTextures": [f"textures/skins/number_{i}.png" for i in range(10)],
        "faceTextures": [f"textures/skins/face_{i}.png" for i in range(3)],
        "winTexture": "textures/skins/face_win.png", "loseTexture": "textures/skins/face_lose.png",
        "faceRenderer": "templates/equipment/face.json",
        "maskIcons": [icon("mask", i) for i in range(len(MASKS))], "masks": masks,
        "hatIcons": [icon("hat", i) for i in range(len(HATS))], "Hats": hats,
        "petIcons": [icon("pet", i) for i in range(len(PETS))], "pets": pets})
    write("data/DataTexture.json", {
        "_": "Icons of the meta screens; made by tools/equipgen.",
        "type": "DataTexture",
        "ListIconHats": [icon("hat", i) for i in range(len(HATS))],
        "ListIconSkins": [icon("skin", i) for i in range(skins)],
        "ListIconPets": [icon("pet", i) for i in range(len(PETS))],
        "ListIconSkills": [icon("mask", i) for i in range(len(MASKS))],
        "ListSprBgItemShops": ["textures/icons/cell.png", "textures/icons/cell_selected.png"],
        "IconCoin": "textures/icons/gold.png", "IconCoinLuckyWheel": "textures/icons/gold.png",
        "ListIconSprKey": ["textures/icons/key.png", "textures/icons/key_empty.png"],
        "IconVideo": "textures/icons/video.png"})
    write("data/DataMaterial.json", {
        "_": "Body materials by skin, for designers; made by tools/equipgen.",
        "type": "DataMaterial", "dictMaterialsBody": {"SKIN_PLAIN": ["skin"]}, "dictMaterialsDead": {"SKIN_PLAIN": ["toy_white"]}})
    write("data/DataShopSkin.json", shop_table(len(HATS), len(MASKS), len(PETS), skins))
    write("data/DataRewardEndGame.json", {
        "_": "The end-of-level reward track, in order; made by tools/equipgen.",
        "type": "DataRewardEndGame",
        "Datas": [{"Type": t, "Id": i, "NumberWin": n, "NumberCoinReplace": c} for t, i, n, c in [
            ("Hat", 4, 3, 150), ("Skin", 3, 4, 200), ("Pet", 0, 4, 250), ("Mask", 1, 5, 250), ("Hat", 16, 5, 300),
            ("Skin", 10, 6, 300), ("Pet", 4, 6, 350), ("Hat", 9, 7, 400), ("Mask", 5, 7, 400), ("Skin", 12, 8, 500)]]})
    write("templates/equipment/face.json", {
        "_": "The face every character wears on its head; made by tools/equipgen.", "name": "Face",
        "transform": {"position": [0, 0.02, -0.215], "scale": [0.26, 0.26, 1]},
        "components": [{"type": "MeshRenderer", "mesh": "quad", "materials": ["face"]}]})


COIN, VIDEO, SPIN = 4, 8, 2


def entry(i, way, coin=0, video=0):
    return {"idSkin": i, "typeUnlock": way, "numberCoinUnlock": coin, "numberVideoUnlock": video, "levelUnlock": 0}


def shop_table(hats, masks, pets, skins):
    def ways(i, base):
        k = i % 4
        if k == 0:
            return entry(i, COIN, base + 100 * i)
        if k == 1:
            return entry(i, VIDEO, 0, 1 + i % 3)
        if k == 2:
            return entry(i, COIN | VIDEO, base + 80 * i, 3)
        return entry(i, COIN | SPIN, base + 120 * i)
    return {"_": "Shop prices and unlock ways per kind (COIN 4, VIDEO 8, SPIN 2); made by tools/equipgen.",
            "type": "DataShopSkin",
            "dataShop": {"Hat": [ways(i, 300) for i in range(hats)],
                         "Mask": [ways(i, 400) for i in range(masks)],
                         "Skin": [ways(i, 500) for i in range(1, skins)],
                         "Pet": [ways(i, 800) for i in range(pets)]}}


if __name__ == "__main__":
    main()
