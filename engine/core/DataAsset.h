#pragma once
// A designer-made data asset (a level, a variable, the collection) loaded from a JSON file:
//   { "type": "CustomLevel", "fields": { "ballsStartCount": 10, ... } }
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <memory>
#include <string>

namespace engine {

class DataAsset : public Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    // The file name without extension, e.g. "level01".
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Path under the assets folder, e.g. "levels/level01.json".
    const std::string& AssetPath() const { return assetPath_; }

    // Called once after the fields are loaded; throw ContentError through the context for bad values.
    virtual void Validate(LoadContext& context) const {}

private:
    friend class AssetStore;
    std::string name_;
    std::string assetPath_;
};

}  // namespace engine
