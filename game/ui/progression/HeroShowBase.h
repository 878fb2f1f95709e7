#pragma once
// One viewport of the hero preview: a camera that films only the layer
// "HeroShow" into a render texture, a parent for the models, and a cache of
// display models by NPC id. The hero viewport keeps its models across
// openings; the dialogue viewport destroys them on every close.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/ConfigScripts/OrderedMap.h"
#include "game/ui/progression/ShowUnit.h"

namespace game {

class HeroShowBase {
public:
    static constexpr float AutoActionDelay = 5.0f; ///< seconds of game time after a model is shown
    static constexpr int TextureSize = 512;        ///< pixels of the render texture's side

    virtual ~HeroShowBase();

    /// Builds the viewport's objects under `root` (Content, camera, model parent).
    void Build(wh::Transform& root, const char* name, int layer, const glm::vec3& at);

    virtual void Open();
    virtual void Close();
    /// The model's object, or null (logged) when it cannot be made.
    virtual wh::SceneObject* ShowHero(std::uint32_t npcid, const glm::vec4& npccolor, const std::vector<int>& action);
    virtual void ChangeColor(const glm::vec4& npccolor);
    virtual void ChangeAction();
    void ShowEffect(wh::SceneObject& effect);

    wh::SceneObject* CurShowObj() const;
    ShowUnit* CurShow() const { return curShow.Get(); }
    std::size_t CachedCount() const { return showList.size(); }
    /// Models created since start (a cache hit creates none).
    int CreatedCount() const { return Created_; }
    int CurActionIdx() const { return curActionIdx; }
    bool IsOpen() const;
    const std::shared_ptr<wh::RenderTexture>& Texture() const { return Texture_; }
    wh::Transform* HeroParent() const { return HeroParent_.Get(); }
    wh::Camera* HeroCamera() const { return HeroCamera_.Get(); }

protected:
    /// A display model of `npcid` under the model parent, on the viewport's layer; null when it cannot be made.
    ShowUnit* CreateShowNpc(std::uint32_t npcid);
    /// Destroys every cached model and forgets the one shown.
    void DestroyAll();
    void SetContentActive(bool on);

    wh::Ref<wh::SceneObject> Content;
    wh::Ref<wh::Camera> HeroCamera_;
    wh::Ref<wh::Transform> HeroParent_;
    wh::Ref<ShowUnit> curShow;
    wh::OrderedMap<std::uint32_t, wh::Ref<ShowUnit>> showList;
    std::vector<int> ActionList;
    int curActionIdx = 0;
    int Layer_ = 0;
    int Created_ = 0;
    std::shared_ptr<wh::RenderTexture> Texture_;
};

class HeroShowHeroItem : public HeroShowBase {
public:
    /// Only hides the viewport: the models stay cached for the next opening.
    void Close() override;
};

class HeroShowDialogueItem : public HeroShowBase {
public:
    void Close() override;
    /// The base showing, then the row's dialogue placement.
    wh::SceneObject* ShowHero(std::uint32_t npcid, const glm::vec4& npccolor,
                              const std::vector<int>& action) override;
};

} // namespace game
