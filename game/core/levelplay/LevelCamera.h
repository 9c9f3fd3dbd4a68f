#pragma once
// The game's main camera as level managers see it: framed by a level camera, reset on leaving.
namespace eng {
class Camera;
}

namespace LevelCamera {

// Null while no game controller with a main camera exists (tests, the editor).
eng::Camera* MainCameraOfGame();
// Copies the level camera's pose and field of view (and, when asked, colour) to the main camera.
void CopyToMainCamera(eng::Camera& levelCamera, bool withBackground);
void ResetMainFieldOfView();

}  // namespace LevelCamera
