#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A named builder of an object tree. This is a cheap handle: it may be empty, and it compares by identity.
///
///     Template SteamVentTemplate() { return Template::Shared("SteamVent", BuildSteamVent); }
class Template {
public:
    /// Fills an inactive root. It runs once per instance and once for the prototype.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::nullptr_t) {}
    /// A template that equals no other.
    Template(std::string name, Builder builder);
    /// The program's one template of this name, defined by the first call. Two places that claim one name are an error.
    static Template Shared(const std::string& name, Builder builder,
                           std::source_location place = std::source_location::current());
    /// The shared templates that have been asked for so far, by name.
    static std::vector<Template> AllShared();

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const Template&) const = default;
    const void* Identity() const { return definition.get(); }

    // On an empty handle all of these throw.

    const std::string& Name() const;
    /// An inert instance to read from. It is in no scene and gets no steps; changing it changes no other instance.
    SceneObject& Prototype() const;

    /// The instance is named after the template + "(Clone)", and is created before the call returns.
    SceneObject& Instantiate() const;
    SceneObject& Instantiate(Vec3 position, Quat rotation = {}) const;
    /// Keeps the local pose that the builder gave it.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// For other builders: an instance under `parent` with the template's plain name.
    SceneObject& AddTo(SceneObject& parent) const;

private:
    struct Definition;

    Definition& Defined() const;

    std::shared_ptr<Definition> definition;
};

/// A template that stands for one component of its root: `->` reads that component on the prototype.
template <class T>
class TemplateOf : public Template {
public:
    using Template::Template;
    TemplateOf(Template other) : Template(std::move(other)) {}

    T* operator->() const { return &**this; }
    T& operator*() const { return *Prototype().template Get<T>(); }
};

}

template <>
struct std::hash<Engine::Template> {
    std::size_t operator()(const Engine::Template& key) const { return std::hash<const void*>{}(key.Identity()); }
};
