#include "engine/render/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <deque>

#include "engine/host/App.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/JoinedMeshes.h"
#include "engine/render/pipeline/OverlayPass.h"
#include "engine/render/pipeline/ScenePass.h"

namespace Engine::Graphics {
namespace {

constexpr QualityProfile Profiles[QualityLevels] = {
    {.viewScale = 0.5f, .hazeScale = 0.36f, .cullsTiles = true},
    {.viewScale = 0.65f, .hazeScale = 0.65f, .lampDistance = 20.f, .fineTextures = true, .softParticles = true},
    {.viewScale = 0.85f,
     .hazeScale = 0.9f,
     .shadowMapSize = 1536,
     .edgeSamples = 4,
     .lampDistance = 30.f,
     .fineTextures = true,
     .softParticles = true},
    {.viewScale = 1.f,
     .shadowMapSize = 2048,
     .edgeSamples = 4,
     .lampDistance = 40.f,
     .fineTextures = true,
     .softParticles = true},
};

int level = 2;
DrawStatistics lastStatistics;
/// Time that a drawn frame may spend on what was prepared, beyond the first piece of it.
constexpr std::chrono::milliseconds PrepareBudget{40};

bool drawsFrames = false;
int framesSent = 0;  ///< frames drawn or captured
struct Preparation {
    int askedIn;  ///< the value of `framesSent` then
    std::function<void()> send;
};
/// Each sends one texture or mesh to the device, unless it has gone.
std::deque<Preparation> prepared;

template <class Resource>
bool Enqueue(const std::shared_ptr<const Resource>& resource) {
    if (!resource || !drawsFrames) return false;
    prepared.push_back({framesSent, [weak = std::weak_ptr(resource)] {
                            if (const std::shared_ptr<const Resource> kept = weak.lock()) kept->Upload();
                        }});
    return true;
}

/// Not what was asked for in this frame, which may already have much else to do.
void SendPrepared() {
    const auto start = std::chrono::steady_clock::now();
    while (!prepared.empty() && prepared.front().askedIn < framesSent) {
        const std::function<void()> send = std::move(prepared.front().send);
        prepared.pop_front();
        send();
        if (std::chrono::steady_clock::now() - start > PrepareBudget) break;
    }
    ++framesSent;
}

/// All that needs the context.
struct Device {
    ScenePass scenePass;
    OverlayPass overlayPass;
    RenderTarget plain;
    RenderTarget multisampled;
    RenderTarget rehearsal;
    DrawList list;
};

Device& TheDevice() {
    Window::OpenHidden();
    static Device& device = *new Device;
    return device;
}

/// Leaves the picture in `target`, or in the window when that is null, and that framebuffer bound.
void DrawPicture(const Camera* camera, const Overlay& overlay, int width, int height, RenderTarget* target) {
    Device& device = TheDevice();
    GlName::DeleteAbandoned();
    JoinedMeshes::Age();

    // Whatever may take a snapshot comes before the first binding.
    for (const Overlay::Batch& batch : overlay.batches())
        if (batch.style.texture) batch.style.texture->bitmap();
    if (camera) {
        device.list.Begin(View::Of(*camera, width, height));
        for (Renderer* renderer : Renderer::enabledRenderers()) device.list.Offer(*renderer);
    } else {
        device.list.Begin(
            {.width = width, .height = height, .atmosphere = {.horizonColor = Colors::Black, .hasSky = false}});
    }
    device.list.Finish();

    const View& view = device.list.view();
    // Depth can only be copied from a buffer of its own format, which the window's need not be; a picture with no
    // soft surface in sight goes straight to the window.
    RenderTarget* const drawnInto = target || !ScenePass::ReadsDepth(device.list) ? target : &device.plain;
    const GLuint destination = drawnInto ? drawnInto->id() : 0;
    if (drawnInto) drawnInto->Use(width, height);
    if (view.quality.edgeSamples > 0) {
        device.multisampled.Use(width, height, view.quality.edgeSamples);
        lastStatistics = device.scenePass.Draw(device.list, device.multisampled.id(), view.atmosphere.horizonColor);
        device.multisampled.CopyTo(destination);
    } else {
        lastStatistics = device.scenePass.Draw(device.list, destination, view.atmosphere.horizonColor);
    }
    device.overlayPass.Draw(overlay, width, height);
    lastStatistics.overlayDrawCalls = int(overlay.batches().size());
    if (drawnInto != target) drawnInto->CopyTo(0);
}

void DrawScreen(RenderTarget* target) {
    const glm::ivec2 size = glm::max(glm::ivec2{App::screenSize}, 1);
    DrawPicture(Camera::main().get(), Overlay::Collect(), size.x, size.y, target);
}

void SubmitMeshes(const SceneObject& object, DrawList& list) {
    for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>())
        if (renderer->enabled()) renderer->Submit(list);
    for (const Transform* child : object.transform().children())
        if (child->object().activeSelf()) SubmitMeshes(child->object(), list);
}

/// Averages blocks of pixels whose colours are multiplied by their alpha, and gives straight alpha.
Bitmap Reduce(const Bitmap& large, int factor) {
    Bitmap small(large.width / factor, large.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vec4 sum;
            for (int i = 0; i < factor * factor; ++i)
                sum += ToVec4(large.at(x * factor + i % factor, y * factor + i / factor).ToColor());
            if (sum.w > 0.f)
                small.at(x, y) = Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / float(factor * factor)};
        }
    }
    return small;
}

}  // namespace

int qualityLevel() {
    return level;
}

void setQualityLevel(int newLevel) {
    level = Clamp(newLevel, 0, QualityLevels - 1);
}

const QualityProfile& quality() {
    return Profiles[level];
}

void DrawFrame() {
    drawsFrames = true;
    Device& device = TheDevice();
    // Samples can only be merged into a buffer of their own format, which the window's need not be.
    if (quality().edgeSamples == 0 && Window::pixelSize() == App::screenSize) {
        DrawScreen(nullptr);
    } else {
        DrawScreen(&device.plain);
        device.plain.CopyTo(0);
    }
    SendPrepared();
}

bool Prepare(const std::shared_ptr<const Texture>& texture) {
    return Enqueue(texture);
}

bool Prepare(const std::shared_ptr<const Mesh>& mesh) {
    return Enqueue(mesh);
}

Bitmap Capture() {
    drawsFrames = true;
    DrawScreen(&TheDevice().plain);
    Bitmap picture = TheDevice().plain.Read();
    SendPrepared();
    return picture;
}

Bitmap Capture(const Camera& camera, int width, int height) {
    DrawPicture(&camera, {}, width, height, &TheDevice().plain);
    return TheDevice().plain.Read();
}

Bitmap Snapshot(SceneObject& object, const SnapshotSettings& settings) {
    Device& device = TheDevice();
    View view{.width = settings.width * settings.oversampling,
              .height = settings.height * settings.oversampling,
              .atmosphere = settings.atmosphere,
              .quality = {.fineTextures = true}};
    view.atmosphere.hasSky = false;
    const Vec3 eye = object.transform().TransformPoint(settings.eye);
    const Vec3 sight = object.transform().TransformPoint(settings.target) - eye;
    view.Aim(eye, LookRotation(sight),
             glm::perspective(settings.fieldOfView * DegToRad, float(view.width) / float(view.height),
                              Length(sight) * 0.05f, Length(sight) * 20.f));

    // A list and a target of its own: a lazy texture takes its snapshot while a frame is being put together.
    DrawList list;
    list.Begin(view);
    SubmitMeshes(object, list);
    list.Finish();
    RenderTarget target;
    target.Use(view.width, view.height);
    device.scenePass.Draw(list, target.id(), Colors::Clear);
    return Reduce(target.Read(), settings.oversampling);
}

bool Rehearse(Ref<Camera> camera, std::vector<Ref<SceneObject>> roots) {
    if (!drawsFrames || !camera) return false;
    prepared.push_back({framesSent, [camera, roots = std::move(roots)] {
                            if (!camera) return;
                            constexpr int Width = 64;
                            constexpr int Height = 36;
                            View view = View::Of(*camera, Width, Height);
                            for (const Ref<SceneObject>& root : roots)
                                if (root && root->GetComponent<Environment>()) {
                                    view.atmosphere = root->GetComponent<Environment>()->atmosphere;
                                    break;
                                }
                            DrawList list;
                            list.Begin(view);
                            for (const Ref<SceneObject>& root : roots)
                                if (root) SubmitMeshes(*root, list);
                            list.Finish();
                            Device& device = TheDevice();
                            device.rehearsal.Use(Width, Height, view.quality.edgeSamples);
                            device.scenePass.Draw(list, device.rehearsal.id(), view.atmosphere.horizonColor);
                        }});
    return true;
}

const DrawStatistics& statistics() {
    return lastStatistics;
}

void WaitUntilDrawn() {
    if (Window::isOpen()) glFinish();
}

bool isSoftwareDevice() {
    Window::OpenHidden();
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

}  // namespace Engine::Graphics
