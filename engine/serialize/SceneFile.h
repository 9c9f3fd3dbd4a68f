#pragma once
// Scene files: {"objects": [ ... ]}, each object
//   { "id": 1, "name": "Glass", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": { "position": [0, 0.5, 2], "rotation": [0, 0, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "MeshRenderer", "enabled": true, <fields by name> }, ... ],
//     "children": [ ... ] }
// or a placed template:
//   { "template": "templates/Arm.json", "id": 5, "name": "Arm", "active": true, "transform": {...},
//     "overrides": [ { "path": "Hand", "type": "Grabber", <fields> } ] }
// Every key but "name" is optional; "id" is needed only by objects that are referenced. Keys
// starting with "_" are comments anywhere. A transform may name a registered Transform subclass
// with "type" and carry its fields.
//
// Loading checks the whole file first; a malformed file gives one error naming the file, the
// object and the field (a JSON-pointer path) and creates nothing.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;
class GameObject;

// Makes SceneManager read scene files with this module. The app and tests call it once.
void InstallSceneLoader();

// Reads a scene file (a path as given, or relative to the content folder) into `into`.
// False, with `error` set and nothing created, for a missing or malformed file.
bool LoadSceneFile(Scene& into, const std::string& path, std::string& error);
// The same from text; `name` stands for the file in messages.
bool LoadSceneText(Scene& into, std::string_view text, std::string_view name, std::string& error);

// The checks of LoadSceneFile without creating anything: a file about to be (re)loaded.
bool CheckSceneFile(const std::string& path, std::string& error);
// Templates are read once and kept; after their files change on disk, the next placement reads
// them again (objects already placed are not touched). For hot reload of edited content.
void ForgetCachedTemplates();

// Creates a file's objects in the active scene (tests and tools); the roots, or none on error.
std::vector<GameObject*> LoadObjectsText(std::string_view text, std::string_view name, std::string& error);

}  // namespace eng
