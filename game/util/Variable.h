#pragma once
// A designer-made asset holding one shared tuning value (a price, a multiplier, a curve, a link).
// Components keep a reference to the asset and read `Value` whenever they need it, so a designer
// changes the value in one file for every component that uses it. Nothing writes it at run time.
//   { "type": "IntVariable", "fields": { "Value": 50 } }
#include "engine/core/DataAsset.h"

template <class Self, class T>
class Variable : public engine::DataAsset {
public:
    static void DeclareFields(engine::Fields<Self>& f) { f("Value", &Variable::Value); }

    T Value{};
};
