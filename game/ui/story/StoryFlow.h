#pragma once
// What the story screens share: the display level, the lock rule of the story list, and the
// way back to the main track.
namespace StoryFlow {
int DisplayLevel();
// Entry 0 is always free; entry k once the display level reaches 5 k + 5 (k < display ÷ 5).
bool IsEntryUnlocked(int index, int displayLevel);
// Leaves story play: normal mode and the main track's current level.
void BackToMainTrack();
// Stores the flag on the game controller and passes it to the loaded level.
void ShowUiIngame(bool isShow);
}  // namespace StoryFlow
