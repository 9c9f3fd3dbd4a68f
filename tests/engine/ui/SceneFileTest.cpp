/*
 * Loads UI screens from JSON text and checks that they behave like ones built in code. A lobby
 * with one button is loaded, laid out and clicked, and the click has to reach the lobby through
 * the event list in the file. The same text is then loaded and copied, to show that the copy's
 * button acts on the copy. The last test feeds in bad field values and expects an error text and
 * no objects.
 */
#include <gtest/gtest.h>

#include "engine/serialize/Instantiate.h"
#include "engine/serialize/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalPageView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng::test {
namespace {

// Adds nothing to UiFixture; it only gives these tests a suite name of their own.
class SceneFileTest : public UiFixture {};

// A lobby-like screen written as a level designer would: a play button whose click hides the
// lobby through an event list.
constexpr const char* kLobby = R"({ "objects": [
  { "id": 1, "name": "Lobby",
    "transform": { "type": "RectTransform" },
    "components": [ { "type": "Canvas", "sortingOrder": 3 }, { "type": "CanvasGroup", "alpha": 0.8 } ],
    "children": [
      { "id": 2, "name": "Play",
        "transform": { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                       "pivot": [0.5, 0], "anchoredPosition": [0, 200], "sizeDelta": [500, 160] },
        "components": [
          { "type": "Image", "color": [0.2, 0.8, 0.3, 1], "type_": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5 },
          { "type": "Button", "colors": { "pressedColor": [0.5, 0.5, 0.5, 1] },
            "onClick": [ { "target": 1, "component": "GameObject", "method": "SetActive", "arg": false } ] } ],
        "children": [
          { "name": "Label",
            "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            "components": [ { "type": "Text", "text": "PLAY", "fontSize": 90, "fontStyle": "Bold",
                              "alignment": "MiddleCenter", "raycastTarget": false } ] } ] } ] } ] })";

TEST_F(SceneFileTest, AScreenFromAFileLaysOutAndItsButtonRunsItsEventList) {
  std::string error;
  auto roots = LoadObjectsText(kLobby, "lobby.json", error);
  // Stops here on a failed load, since roots[0] below would otherwise index an empty list.
  ASSERT_EQ(roots.size(), 1u) << error;
  GameObject* lobby = roots[0];
  GameObject* play = lobby->transform()->Find("Play")->gameObject();
  auto* rt = static_cast<RectTransform*>(play->transform());
  EXPECT_EQ(lobby->GetComponent<Canvas>()->sortingOrder(), 3);
  EXPECT_EQ(play->GetComponent<Image>()->fillMethod(), Image::FillMethod::Radial360);
  EXPECT_EQ(play->GetComponent<Button>()->colors().pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
  Text* label = play->GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "PLAY");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);

  Step();
  auto c = rt->GetWorldCorners();
  // The button is anchored and pivoted at the bottom centre: x starts at 540 - 500 / 2 = 290, and
  // y runs from 200 to 200 + 160 = 360.
  EXPECT_NEAR(c[0].x, 290, 1e-3f);
  EXPECT_NEAR(c[0].y, 200, 1e-3f);
  EXPECT_NEAR(c[2].y, 360, 1e-3f);
  // The label stretches over the whole button, so without "raycastTarget": false in the file it
  // could take this hit.
  EXPECT_EQ(HitAt({540, 280}), play) << "the label lets the press through to the button";

  Down({540, 280});
  // Press and release are queued in separate frames, so the button sees a press that is held and
  // then let go.
  Step();
  Up({540, 280});
  Step();
  EXPECT_FALSE(lobby->activeSelf()) << "the wired call ran";
}

TEST_F(SceneFileTest, CopiesKeepTheLayoutAndTheWiring) {
  std::string error;
  auto roots = LoadObjectsText(kLobby, "lobby.json", error);
  ASSERT_EQ(roots.size(), 1u) << error;
  GameObject* copy = Instantiate(roots[0]);
  ASSERT_NE(copy, nullptr);
  // Original and copy cover the same spot. Hiding the original leaves the copy's button as the one
  // that can receive the press.
  roots[0]->SetActive(false);
  Step();
  auto* rt = static_cast<RectTransform*>(copy->transform()->Find("Play"));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 200));
  EXPECT_EQ(rt->sizeDelta(), Vector2(500, 160));
  Down({540, 280});
  Step();
  Up({540, 280});
  Step();
  // This holds only if target id 1 was carried over to the copied lobby; a link to the original
  // would leave the copy active.
  EXPECT_FALSE(copy->activeSelf()) << "the copy's button hides the copy";
}

TEST_F(SceneFileTest, BadUiFieldsAreReportedAndNothingIsMade) {
  std::string error;
  auto roots = LoadObjectsText(R"({ "objects": [ { "name": "Bad", "transform": { "type": "RectTransform" },
      "components": [ { "type": "Text", "alignment": "Sideways" } ] } ] })", "bad.json", error);
  EXPECT_TRUE(roots.empty());
  EXPECT_NE(error.find("alignment"), std::string::npos) << error;
  roots = LoadObjectsText(R"({ "objects": [ { "name": "Bad", "transform": { "type": "RectTransform" },
      "components": [ { "type": "Text", "font": "NoSuchFont.ttf" } ] } ] })", "bad.json", error);
  EXPECT_TRUE(roots.empty());
  // The same error string served the first load, so finding the font's name shows that the second
  // load wrote its own message.
  EXPECT_NE(error.find("NoSuchFont.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::test
