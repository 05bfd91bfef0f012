/*
 * Builds a small window from JSON text through PrefabLoader and checks that the text's field names
 * and enum words reach the live UI components. The loaded objects hang under the fixture's canvas
 * root, so the same test can also check screen layout and play an animation clip that came from
 * the text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

class ScreenFileTest : public test::UiScene {};

TEST_F(ScreenFileTest, AScreenFileSetsTheUiFieldsByName) {
  LoadError error;
  // Instantiation returns null on failure and puts the reason in error, which the assertion below
  // prints.
  GameObject* panel = PrefabLoader::InstantiateJson(nlohmann::json::parse(R"({
    "name": "UiWin", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 0]}, {"type": "CanvasGroup", "alpha": 0.5}],
    "children": [
      {"id": "face", "name": "NextButton",
       "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                       "anchoredPosition": [0, 300], "sizeDelta": [380, 150]},
                      {"type": "Image", "color": "#40c057", "cornerRadius": 52, "imageType": "Filled",
                       "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.3},
                      {"type": "Button", "transition": "Scale", "targetGraphic": "face"},
                      {"type": "Animator", "clips": [{"name": "trigger", "tracks": [{"property": "Scale",
                        "keys": [{"time": 0.2, "value": [1, 1, 1]}, {"time": 0, "value": [1.2, 1.2, 1]}]}]}]}]},
      {"name": "Label", "components": [{"type": "RectTransform"},
                                       {"type": "Text", "text": "LEVEL 3", "alignment": "UpperLeft", "fontSize": 60}]}
    ]})"),
                                                    "Screens/UiWin", scene(), {&root().transform(), true}, error);
  ASSERT_NE(panel, nullptr) << error.ToString();
  auto* button = panel->GetComponentInChildren<Button>();
  ASSERT_NE(button, nullptr);
  auto& rect = *button->GetComponent<RectTransform>();
  EXPECT_EQ(button->transition(), ButtonTransition::Scale);
  // The JSON gives the target as the id "face", which is the button's own object, so the reference
  // must resolve to the Image beside the button.
  EXPECT_EQ(button->targetGraphic(), button->GetComponent<Image>());
  const Image& image = *button->GetComponent<Image>();
  EXPECT_EQ(image.fill().method, FillMethod::Radial360);
  EXPECT_EQ(image.fill().origin, FillOrigin::Top);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.3f);
  // Laid out from the file: 300 above the bottom of the 1920-tall screen.
  EXPECT_NEAR(ScreenCentre(rect).y, (1920.0f - 300.0f) * 0.5f, 1e-3f);
  EXPECT_EQ(panel->GetComponentInChildren<Text>()->alignment(), TextAnchor::UpperLeft);
  // Keys from a file play in time order.
  auto* animator = button->GetComponent<Animator>();
  // The clip lists its 0.2 s key before its 0 s key. In time order the scale starts at 1.2 and is
  // still above 1.15 after one frame.
  animator->SetTrigger("trigger");
  Step();
  EXPECT_GT(rect.transform().localScale().x, 1.15f);
  // 0.3 s runs past the last key at 0.2 s, so the scale must rest exactly on that key's value.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(rect.transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace ink::ui
