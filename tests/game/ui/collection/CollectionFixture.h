/*
 * Builds the collection panel with its sections, slots, tabs and featured element in code, so that
 * tests drive it by events and read it back as lists of ids. MakeScreen has to run before a test
 * opens the panel or calls Slots, because it fills the members they go through. Slots and
 * FeaturedOf read the state of the elements, while Featured reads the history of featuring from
 * the recorded events.
 */
#pragma once
// The collection screen built in code over the shipped collection (two starter balls, two reward
// balls, three currency balls: CoralBall, MintBall, NightBall), with a real store and the trace.
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShapePicture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/economy/Wallet.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/meta/MetaTypes.h"
#include "game/ui/collection/CollectionElement.h"
#include "game/ui/collection/CollectionPanel.h"
#include "game/ui/collection/CollectionSection.h"
#include "game/ui/collection/CollectionTab.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <map>

namespace collection_test {

class CollectionScreenTest : public panels_test::PanelsTest {
protected:
    CollectionScreenTest() {
        RegisterMetaTypes();
        engine::RegisterRenderTypes();
    }

    // An element slot under `parent`: its button, preview, lock and border.
    CollectionElement& MakeElement(const std::string& name, engine::Transform& parent) {
        // Set inside the callback and dereferenced at the end, so Build has to run the callback
        // before it returns.
        CollectionElement* element = nullptr;
        Build(name, [&](engine::GameObject& o) {
            o.AddComponent<engine::Button>();
            element = o.AddComponent<CollectionElement>();
            element->previewImage = ActiveScene().CreateGameObject("Preview", &o.GetTransform())->AddComponent<engine::ShapePicture>();
            element->lockIcon = ActiveScene().CreateGameObject("Lock", &o.GetTransform());
            element->featuredBorder = ActiveScene().CreateGameObject("Border", &o.GetTransform());
        }, &parent);
        return *element;
    }

    // The screen with one section per type of `slots` slots each, and a tab per section.
    void MakeScreen(std::map<CollectibleType, int> slots) {
        panel = &MakePanel<CollectionPanel>("Collection", [&](CollectionPanel& p) {
            engine::Transform& content = p.content->GetTransform();
            featured = &MakeElement("Featured", content);
            p.featuredElement = featured;
            // The map iterates in the order of the enum values, so the sections are built in that
            // order however a test lists them.
            for (const auto& [type, count] : slots) {
                CollectionSection* section = nullptr;
                Build(std::string("Section") + std::string(engine::EnumName(type)), [&](engine::GameObject& o) {
                    section = o.AddComponent<CollectionSection>();
                    section->type = type;
                    section->titleText = ActiveScene().CreateGameObject("Title", &o.GetTransform())->AddComponent<engine::Text>();
                    // Slots are appended by index and Slots() reads them back in the same order,
                    // so expected lists go by position.
                    for (int i = 0; i < count; ++i)
                        section->elements.emplace_back(&MakeElement("Slot" + std::to_string(i), o.GetTransform()));
                }, &content);
                p.sections.emplace_back(section);
                sections[type] = section;
                Build(std::string("Tab") + std::string(engine::EnumName(type)), [&](engine::GameObject& o) {
                    tabs[type] = o.AddComponent<engine::Toggle>();
                    o.AddComponent<CollectionTab>()->type = type;
                }, &content);
            }
        });
        Frames(1);
        // Drops whatever building and the first frame raised, so a trace holds only what the test
        // causes.
        events.clear();
    }

    // Gives null for an unknown id. The tests dereference the result directly, so they must pass
    // ids of the shipped collection.
    static Collectible* Find(const std::string& id) {
        for (Collectible* c : Collection::Instance()->Collectibles())
            if (c->UniqueId() == id) return c;
        return nullptr;
    }
    // The ids the slots of a section show, "-" for a hidden slot; "*" marks a locked one.
    std::vector<std::string> Slots(CollectibleType type) const {
        std::vector<std::string> out;
        for (const auto& slot : sections.at(type)->elements) {
            const Collectible* c = slot->GetCollectible();
            // Only the slot's own active flag counts, so a section that is switched off still
            // reports the ids its slots hold.
            if (!slot->GetGameObject().ActiveSelf() || !c) out.push_back("-");
            else out.push_back(c->UniqueId() + (slot->lockIcon->ActiveSelf() ? "*" : ""));
        }
        return out;
    }
    static std::string FeaturedOf(const CollectionElement& element) {
        const Collectible* c = element.GetCollectible();
        return element.GetGameObject().ActiveSelf() && c ? c->UniqueId() : "-";
    }
    std::vector<std::string> Featured() const {
        std::vector<std::string> out;
        // Takes what lies between the first colon and the closing brace: in
        // "CollectionElementFeatured {Collectible:MintBall}" the colon is at 38 of 48 characters,
        // so 48 - 38 - 2 = 8 characters from 39 give "MintBall".
        for (const std::string& e : Trace({"CollectionElementFeatured"})) out.push_back(e.substr(e.find(':') + 1, e.size() - e.find(':') - 2));
        return out;
    }

    // Plain pointers to objects of the scene, null until MakeScreen has run; the two maps are
    // empty until then.
    CollectionPanel* panel = nullptr;
    CollectionElement* featured = nullptr;
    std::map<CollectibleType, CollectionSection*> sections;
    std::map<CollectibleType, engine::Toggle*> tabs;
};

}  // namespace collection_test
