#pragma once
// Loading of one service key (UniversalKey, MobileKeyPair and their WithEnviro forms). A key that
// is malformed or of the wrong kind (a pair where one key belongs, a plain text instead of a
// scrambled one) costs only its own service: one warning naming the file and the place, and the
// key reads empty, which leaves that service off. The rest of the key asset still loads.
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

template <class T>
concept ServiceKey = engine::ReflectedStruct<T> && requires { T::kServiceKey; };

namespace engine {
template <ServiceKey T>
struct FieldCodec<T> {
    static void Load(const Json& v, T& out, LoadContext& c) {
        try {
            if (!v.is_object()) detail::WrongKind(c, "a key object", v);
            LoadStructFields(StructFields<T>(), &out, v, c);
        } catch (const ContentError& error) {
            Log::Warning("[KeyManager] {}; this key reads empty, so the service that uses it is off", error.what());
            out = T{};
            out.unreadable = true;
        }
    }
    static Json Dump(const T& v) {
        Json o = Json::object();
        for (const auto& f : StructFields<T>()) o[f.name] = f.dump(&v);
        return o;
    }
    static void Clone(const T& source, T& target, CloneContext&) { target = source; }
};
}  // namespace engine
