#pragma once
// The hero preview: two independent viewports that film one unit model each
// on the layer "HeroShow" into a render texture, which screens show on a raw
// image. `Hero` serves the hero, soldier and army-info screens, `Dialogue`
// the dialogue screen. Headless the viewports keep their state (models,
// cache, rotation) and draw nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "game/framework/MonoSingleton.h"
#include "game/ui/progression/HeroShowBase.h"

namespace wh {
class RenderTexture;
class SceneObject;
} // namespace wh

namespace game {

enum class HeroShowType : int { Hero = 0, Dialogue = 1 };

class HeroShowManager : public MonoSingleton<HeroShowManager> {
public:
    static constexpr const char* LayerName = "HeroShow";

    int ShowLayer = -1; ///< the layer index of "HeroShow"

    void Open(HeroShowType type);
    void Close(HeroShowType type);
    wh::SceneObject* ShowHero(HeroShowType type, std::uint32_t npcid, const glm::vec4& npccolor,
                              const std::vector<int>& action);
    wh::SceneObject* GetCurShowHero(HeroShowType type);
    void ChangeColor(HeroShowType type, const glm::vec4& color);
    void ChangeAction(HeroShowType type);
    /// Places `effect` on the hero viewport's model; nothing for Dialogue.
    void ShowEffect(HeroShowType type, wh::SceneObject& effect);
    /// The picture of a viewport for a raw image; null for an unknown type.
    std::shared_ptr<wh::RenderTexture> Texture(HeroShowType type);
    /// The viewport, or null for an unknown type.
    HeroShowBase* Viewport(HeroShowType type);

    void SetLayer(wh::SceneObject& object) { SetLayer(object, ShowLayer); }
    /// Sets the layer of `object` and of everything under it.
    static void SetLayer(wh::SceneObject& object, int layer);
    /// The layer "HeroShow", named on first use when the layer table lacks it.
    static int HeroShowLayer();

    void Init() override;

private:
    void Build();
    HeroShowHeroItem mHero;
    HeroShowDialogueItem mDialogue;
    bool Built_ = false;
};

} // namespace game
