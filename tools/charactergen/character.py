#!/usr/bin/env python3
"""Writes the whole-body character templates: content/templates/Character.json (posed by the
full-body solver) and RagdollCharacter.json (the same body whose bones carry boxes and bodies
for the ragdoll controller). Run from the repository root after changing a proportion here."""
import copy
import json
import math
def mesh(name, m, mat, pos, scale, rot=None):
    t = {"position": pos, "scale": scale}
    if rot: t["rotation"] = rot
    return {"name": name, "transform": t, "components": [{"type": "MeshRenderer", "mesh": m, "materials": [mat]}]}

def seg(name, vec, thick, mat):
    # a capsule from the bone's origin to vec (its child bone's local position)
    L = math.sqrt(sum(v*v for v in vec))
    mid = [round(v/2, 4) for v in vec]
    return mesh(name, "capsule", mat, mid, [thick, round(L/2 + thick*0.25, 4), thick])

SHIRT, PANTS, SKIN, SHOE = "toy_teal", "toy_blue", "skin", "toy_white"
ids = iter(range(1, 100))
def limb(side, sx, shoulder, elbow, hand, upper, lower, tipmesh, names, mats, idbase):
    u, m, t = names
    return {"id": idbase, "name": u + "_" + side, "transform": {"position": shoulder},
            "children": [seg("Mesh", elbow, upper[0], mats[0]),
                         {"id": idbase+1, "name": m + "_" + side, "transform": {"position": elbow},
                          "children": [seg("Mesh", hand, lower[0], mats[1]),
                                       {"id": idbase+2, "name": t + "_" + side, "transform": {"position": hand},
                                        "children": tipmesh(sx)}]}]}

def handmesh(sx):
    return [mesh("Mesh", "sphere", SKIN, [0, -0.06, 0], [0.16, 0.17, 0.13])]
def footmesh(sx):
    return [mesh("Mesh", "capsule", SHOE, [0, 0.045, -0.07], [0.17, 0.14, 0.13], [90, 0, 0])]

armL = limb("l", 1, [0.3, 0.46, 0], [0.06, -0.31, 0.04], [0.01, -0.29, -0.05], [0.15], [0.13], handmesh, ("arm", "elbow", "hand"), (SHIRT, SKIN), 20)
armR = limb("r", -1, [-0.3, 0.46, 0], [-0.06, -0.31, 0.04], [-0.01, -0.29, -0.05], [0.15], [0.13], handmesh, ("arm", "elbow", "hand"), (SHIRT, SKIN), 30)
legL = limb("l", 1, [0.14, -0.08, 0], [0, -0.42, -0.05], [0, -0.42, 0.05], [0.19], [0.17], footmesh, ("leg", "knee", "foot"), (PANTS, PANTS), 40)
legR = limb("r", -1, [-0.14, -0.08, 0], [0, -0.42, -0.05], [0, -0.42, 0.05], [0.19], [0.17], footmesh, ("leg", "knee", "foot"), (PANTS, PANTS), 50)

head = {"id": 12, "name": "head", "transform": {"position": [0, 0.08, 0]},
        "children": [
            mesh("Mesh", "sphere", SKIN, [0, 0.24, 0], [0.5, 0.48, 0.46]),
            mesh("Hair", "sphere", "ink", [0, 0.34, 0.05], [0.52, 0.36, 0.46]),
            mesh("EyeL", "sphere", "ink", [0.09, 0.26, -0.215], [0.07, 0.09, 0.04]),
            mesh("EyeR", "sphere", "ink", [-0.09, 0.26, -0.215], [0.07, 0.09, 0.04]),
            mesh("CheekL", "sphere", "blush", [0.15, 0.17, -0.19], [0.08, 0.05, 0.03]),
            mesh("CheekR", "sphere", "blush", [-0.15, 0.17, -0.19], [0.08, 0.05, 0.03]),
            mesh("Mouth", "capsule", "ink", [0, 0.14, -0.225], [0.03, 0.05, 0.02], [0, 0, 90]),
        ]}
neck = {"id": 11, "name": "neck", "transform": {"position": [0, 0.56, 0]},
        "children": [mesh("Mesh", "cylinder", SKIN, [0, 0.04, 0], [0.14, 0.06, 0.14]), head]}
body_u = {"id": 10, "name": "body_u", "transform": {"position": [0, 0.06, 0]},
          "children": [mesh("Mesh", "capsule", SHIRT, [0, 0.3, 0], [0.5, 0.3, 0.34]), neck, armL, armR]}
body_d = {"id": 4, "name": "body_d", "transform": {"position": [0, 0.94, 0]},
          "children": [mesh("Mesh", "capsule", PANTS, [0, 0.0, 0], [0.44, 0.16, 0.3]), body_u, legL, legR]}

def lim(b):
    return {"upper": {"ref": b}, "mid": {"ref": b+1}, "tip": {"ref": b+2}}
eff = {"positionWeight": 1.0, "rotationWeight": 0.0}
tpl = {
  "_": [
    "A whole-body character of simple shapes, facing the camera (-z), feet on its origin, about 1.9 m tall.",
    "Bones: Model/Armature/body_d (the pelvis) / body_u (the chest) / neck / head, arms body_u/arm_l/elbow_l/hand_l",
    "(the character's left, +x) and arm_r, legs body_d/leg_l/knee_l/foot_l and leg_r. Equipment sits on head.",
    "Elbows rest bent a little backwards, knees a little forwards, so the solver knows which way each limb folds.",
    "FullBodyBipedIK on the root has every effector without a goal: a level gives the ones it uses a target",
    "through overrides (the handle the player drags) and may reference bones by path (\"Model/Armature/body_d\")."
  ],
  "id": 1, "name": "Character",
  "components": [{"type": "FullBodyBipedIK", "pelvis": {"ref": 4},
                  "leftArm": lim(20), "rightArm": lim(30), "leftLeg": lim(40), "rightLeg": lim(50),
                  "body": eff, "leftHand": eff, "rightHand": eff, "leftFoot": eff, "rightFoot": eff}],
  "children": [{"id": 2, "name": "Model", "children": [{"id": 3, "name": "Armature", "children": [body_d]}]}]
}
def dump(o, ind=0):
    pad = "  " * ind
    flat = json.dumps(o)
    if len(flat) + len(pad) <= 110: return flat
    if isinstance(o, dict):
        items = [pad + "  " + json.dumps(k) + ": " + dump(v, ind + 1).lstrip() for k, v in o.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(o, list):
        items = [pad + "  " + dump(v, ind + 1).lstrip() for v in o]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return flat

# Ragdoll boxes per bone: (bone id, ragdoll parent index, centre, size, mass).
RAGDOLL = [
    (4, -1, [0, 0, 0], [0.42, 0.26, 0.28], 3.0),         # body_d
    (10, 0, [0, 0.3, 0], [0.48, 0.56, 0.32], 3.0),       # body_u
    (12, 1, [0, 0.24, 0], [0.44, 0.44, 0.42], 1.0),      # head
    (20, 1, [0.03, -0.155, 0.02], [0.13, 0.3, 0.13], 0.5),   # arm_l
    (21, 3, [0, -0.17, 0], [0.12, 0.34, 0.12], 0.4),         # elbow_l (with the hand)
    (30, 1, [-0.03, -0.155, 0.02], [0.13, 0.3, 0.13], 0.5),  # arm_r
    (31, 5, [0, -0.17, 0], [0.12, 0.34, 0.12], 0.4),         # elbow_r
    (40, 0, [0, -0.21, -0.025], [0.17, 0.4, 0.17], 0.8),     # leg_l
    (41, 7, [0, -0.24, 0.02], [0.15, 0.44, 0.17], 0.6),      # knee_l (with the foot)
    (50, 0, [0, -0.21, -0.025], [0.17, 0.4, 0.17], 0.8),     # leg_r
    (51, 9, [0, -0.24, 0.02], [0.15, 0.44, 0.17], 0.6),      # knee_r
]

def find(node, oid):
    if node.get("id") == oid: return node
    for c in node.get("children", []):
        r = find(c, oid)
        if r: return r
    return None

def ragdoll(base):
    t = copy.deepcopy(base)
    t["_"] = [
        "The whole-body character of Character.json ready to go limp: RagdollController on the root lists the",
        "bones with their boxes; each bone carries its box and a body (kinematic while alive), so a level can",
        "reference them by path (\"Model/Armature/body_d/body_u\"). The chest is tagged \"Person\" for triggers",
        "that ask whether the character is down. EnableRagdoll on the chest, head and arms flings it along FlingDir's forward",
        "(up and to the character's left, +x) when the hand hits it."
    ]
    t["name"] = "RagdollCharacter"
    bones = []
    for oid, parent, center, size, mass in RAGDOLL:
        node = find(t, oid)
        node.setdefault("components", []).extend([
            {"type": "BoxCollider", "center": center, "size": size},
            {"type": "Rigidbody", "mass": mass, "isKinematic": True}])
        bones.append({"bone": {"ref": oid, "component": "Transform"}, "parent": parent, "swingLimit": 50})
    chest = find(t, 10)
    chest["tag"] = "Person"
    # On the chest, the head and the arms that shield its sides, armed: whichever the hand hits
    # flings the chest. A level that wants the dummy untouchable for a while disarms them.
    for oid in (10, 12, 20, 21, 30, 31):
        find(t, oid)["components"].append({
            "type": "EnableRagdoll", "ragdoll": {"ref": 1, "component": "RagdollController"},
            "triggerTag": "Hand", "bodyTarget": {"ref": 10, "component": "Rigidbody"},
            "forceDir": {"ref": 60, "component": "Transform"}, "forcePower": 15.0, "isInteractable": True})
    t["children"].append({"id": 60, "name": "FlingDir", "transform": {"rotation": [-35, 90, 0]}})
    t["components"].append({"type": "RagdollController", "bones": bones,
                            "poseDrivers": [{"ref": 1, "component": "FullBodyBipedIK"}]})
    return t

open("content/templates/Character.json", "w").write(dump(tpl) + "\n")
open("content/templates/RagdollCharacter.json", "w").write(dump(ragdoll(tpl)) + "\n")
