#pragma once

/// Shader texts without their version line. Frames are often drawn in software, where a pixel costs as much as a vertex
/// and there are twenty times as many; so whatever can be worked out per vertex is.
namespace Engine::Gl::ShaderSources {

extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const OverlayVertex;
extern const char* const OverlayFragment;
extern const char* const ScreenVertex;
extern const char* const ScreenFragment;

}
