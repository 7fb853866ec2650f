/*
 * Builds object trees by running a stored builder on a fresh root from the world's SceneGraph.
 * Copies of a handle share one Definition, which holds the name, the builder and a prototype made
 * when first read. An instance is not copied from the prototype: the builder runs again, and the
 * finished root is then put under a parent or into the scene for new objects.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/SceneGraph.h"

namespace Engine {

namespace {

constexpr char InstanceSuffix[] = "(Clone)";

std::map<std::string, std::pair<Template, std::source_location>>& SharedTemplates() {
    static std::map<std::string, std::pair<Template, std::source_location>> shared;
    return shared;
}

}

struct Template::Definition {
    std::string Name;
    Builder Fill;
    Ref<SceneObject> Prototype;  ///< It ends with its world.

    // The root is in no scene while the builder fills it; placing it is left to the caller.
    SceneObject& Build() const {
        SceneObject& root = World::Service<SceneGraph>().Make(Name);
        Fill(root);
        return root;
    }

    SceneObject& BuildInstance() const {
        SceneObject& root = Build();
        // Set after the builder has run, so a name that the builder gave the root is replaced.
        root.Name = Name + InstanceSuffix;
        return root;
    }
};

Template::Template(std::string name, Builder builder)
    : definition(std::make_shared<Definition>(Definition{std::move(name), std::move(builder)})) {}

// An unknown name gets an empty entry, which this call fills. Later calls return the first
// definition and ignore their own builder, even when the place differs and the error is logged.
Template Template::Shared(const std::string& name, Builder builder, std::source_location place) {
    auto& [known, origin] = SharedTemplates()[name];
    if (!known) {
        known = Template(name, std::move(builder));
        origin = place;
    }
    // The string_view makes this compare the text of the file names, not their addresses.
    if (origin.line() != place.line() || std::string_view(origin.file_name()) != place.file_name()) {
        Log::Error("The template name '{}' is claimed in {} and in {}", name, origin.file_name(), place.file_name());
    }
    return known;
}

std::vector<Template> Template::AllShared() {
    std::vector<Template> all;
    for (const auto& [name, entry] : SharedTemplates()) all.push_back(entry.first);
    return all;
}

Template::Definition& Template::Defined() const {
    if (!definition) FailEmptyRef("Template");
    return *definition;
}

const std::string& Template::Name() const {
    return Defined().Name;
}

SceneObject& Template::Prototype() const {
    Definition& defined = Defined();
    // The reference is empty before the first read and again once the prototype's world has ended,
    // so each world that reads it builds its own.
    if (!defined.Prototype) defined.Prototype = defined.Build();
    return *defined.Prototype;
}

SceneObject& Template::Instantiate() const {
    SceneObject& root = Defined().BuildInstance();
    SceneGraph& graph = World::Service<SceneGraph>();
    graph.MoveToTop(root, graph.SceneForNewObjects());
    return root;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation) const {
    SceneObject& root = Defined().BuildInstance();
    // The root has no parent yet, so this is its world pose, and it is in place before MoveToTop
    // can activate it.
    root.SetPositionAndRotation(position, rotation);
    SceneGraph& graph = World::Service<SceneGraph>();
    graph.MoveToTop(root, graph.SceneForNewObjects());
    return root;
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
    SceneObject& root = Defined().BuildInstance();
    root.SetParent(parent, Keep::Local);
    return root;
}

SceneObject& Template::AddTo(SceneObject& parent) const {
    SceneObject& root = Defined().Build();
    root.SetParent(parent, Keep::Local);
    return root;
}

}
