/*
 * Holds the keyword switch for the subclasses and the fallback for an effect that doesn't override
 * SetPropertiesToMaterial, which logs an error and leaves the material untouched.
 */
#include "game/rendering/PostprocessSettings.h"

#include "engine/core/Log.h"

void PostprocessSettings::SetPropertiesToMaterial(engine::Material&) const {
    engine::Log::Error("Postprocess settings of keyword" + shader_keyword +
                       " are not have implemented body of SetPropertiesToMaterial function");
}

void PostprocessSettings::SwitchKeyword(engine::Material& material, bool on) const {
    on ? material.EnableKeyword(shader_keyword) : material.DisableKeyword(shader_keyword);
}
