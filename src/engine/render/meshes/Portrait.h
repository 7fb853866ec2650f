#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/render/Assets.h"

namespace Engine {

class SceneObject;

/// How a model is shown on a transparent ground. It is fitted to the picture.
struct PortraitView {
    int Width = 256;
    int Height = 256;
    float Yaw = 215;       ///< The camera's heading in degrees: 180 faces the model's front, 270 its right side.
    float Pitch = 15;      ///< Degrees that the camera looks down.
    float Roll = 0;        ///< Degrees; lays long things along the diagonal.
    float Margin = 0.06f;  ///< The share of the picture left free on each side.
};

/// A picture of the meshes under `model`, as they are posed now, for shop items and weapon buttons. The model may be a
/// template's prototype, and may be destroyed straight afterwards. It is drawn on the CPU, so it needs no device.
TexturePtr DrawPortrait(const SceneObject& model, const PortraitView& view = {});

/// The same for one mesh in its vertex colours.
TexturePtr DrawPortrait(const Mesh& mesh, const PortraitView& view = {});

/// Portraits painted by the background workers while the caller goes on. Each model is taken as it stands when it is
/// added. Its materials and the pictures they show must stay as they are until the batch has finished.
class PortraitBatch {
public:
    PortraitBatch() = default;
    PortraitBatch(const PortraitBatch&) = delete;
    PortraitBatch& operator=(const PortraitBatch&) = delete;
    ~PortraitBatch() { Finish(); }

    /// Touches up a painted portrait on the worker that painted it.
    using Retouch = std::function<Texture(const Texture& painted)>;

    /// Of its final size at once; reading its pixels waits for them.
    TexturePtr Add(const SceneObject& model, const PortraitView& view = {}, Retouch retouch = {});
    /// One mesh in its vertex colours, as `DrawPortrait` paints it.
    TexturePtr Add(const Mesh& mesh, const PortraitView& view = {});
    /// Waits for every portrait added so far.
    void Finish();

private:
    std::vector<std::shared_future<TexturePtr>> pending;
};

/// Painted by the background workers, for a picture that nothing waits for but its own first read. The model is taken
/// as it stands now; its materials and the pictures they show must stay as they are until it is painted.
TexturePtr DrawPortraitLater(const SceneObject& model, const PortraitView& view = {},
                             PortraitBatch::Retouch retouch = {});

}
