#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <semaphore>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace parlour {
namespace {

struct Release {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using DeviceTexture = std::unique_ptr<SDL_Texture, Release>;

#ifdef __GLIBC__
constexpr int kLargeBlock = 1 << 20;
#endif

// Room for the sheets of any one game.
constexpr std::size_t kTextureBudget = 192 << 20;

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                    SDL_BLENDOPERATION_ADD);
}

// The software renderer knows no custom blending; there, soft edges come out a little dark.
void blendPremultiplied(SDL_Texture* texture) {
  if (SDL_SetTextureBlendMode(texture, blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)) != 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
}

// Pixels of the frame to a point of the logical screen.
float screenDensity(const Stage& stage) {
  return std::max(stage.frameSize().width / stage.size().width, stage.frameSize().height / stage.size().height);
}

bool writePicture(SDL_Surface* picture, const std::filesystem::path& file) {
  constexpr int kJpegQuality = 90;
  if (file.extension() == ".jpg") return IMG_SaveJPG(picture, file.c_str(), kJpegQuality) == 0;
  return IMG_SavePNG(picture, file.c_str()) == 0;
}

}  // namespace

class Renderer::Device {
 public:
  explicit Device(SDL_Renderer* target) : target_(target) {}

  void decodeAhead(const std::vector<const Texture*>& textures) {
    for (const Texture* texture : textures) {
      if (!uploadedAsNeeded({texture})) startDecoding(*texture);
    }
  }

  // Every picture that the list shows for the first time is decoded at once beside the others, so that a frame that
  // brings several new sheets waits for the slowest of them rather than for all in turn.
  void decodeAhead(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
      if (batch.source.texture && !uploadedAsNeeded(batch.source)) startDecoding(*batch.source.texture);
    }
  }

  // A picture decoded ahead goes to the device as soon as it is ready, so that its pixels are not kept twice, nor
  // held outside the budget when nothing draws it after all.
  void uploadDecoded() {
    for (auto ahead = decoding_.begin(); ahead != decoding_.end();) {
      const DrawList::Source source{ahead->first};
      if (ahead->second.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ++ahead;
      } else if (uploadedAsNeeded(source)) {
        ahead = decoding_.erase(ahead);
      } else {
        ahead = std::next(ahead);
        Uploaded& uploaded = uploaded_[source];
        upload(source, uploaded);
        uploaded.lastFrame = statistics.framesSubmitted;
      }
    }
  }

  bool alreadyShows(const DrawList& list) const {
    const auto stale = [this](const DrawList::Batch& batch) {
      return batch.source.texture && uploaded_.at(batch.source).version != batch.source.texture->version;
    };
    return shown_ && std::ranges::equal(*shown_, list.batches()) && std::ranges::none_of(*shown_, stale);
  }

  void submit(const DrawList& list) {
    decodeAhead(list);
    statistics = {.framesSubmitted = statistics.framesSubmitted + 1};
    uploadReady(list);
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    for (const DrawList::Batch& batch : list.batches()) {
      switch (batch.command) {
        case DrawList::Command::Draw: draw(batch); break;
        case DrawList::Command::BeginStencilled:
        case DrawList::Command::BeginStencil: pushLayer(); break;
        case DrawList::Command::KeepInside: applyStencil(SDL_BLENDFACTOR_SRC_ALPHA); break;
        case DrawList::Command::KeepOutside: applyStencil(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); break;
      }
    }
    if (!shown_) shown_.emplace();
    shown_->assign(list.batches().begin(), list.batches().end());
    keepToBudget();
  }

  bool save(const std::filesystem::path& file) const { return save(file, outputSize()); }

  // The top left of what was submitted last.
  bool save(const std::filesystem::path& file, SDL_Point size) const {
    const SDL_Rect area{0, 0, size.x, size.y};
    const std::unique_ptr<SDL_Surface, Release> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    const bool saved =
        picture && SDL_RenderReadPixels(target_, &area, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
        writePicture(picture.get(), file);
    if (!saved) logWarning("cannot save the screen to \"{}\": {}", file.string(), SDL_GetError());
    return saved;
  }

  void attach(SDL_Renderer* target) { target_ = target; }
  void present() { SDL_RenderPresent(target_); }
  void setScreenDensity(float density) { screenDensity_ = density; }
  void forgetShown() { shown_.reset(); }

  Statistics statistics;

 private:
  struct Uploaded {
    DeviceTexture texture;
    std::uint64_t version = 0;
    int lastFrame = 0;
    int reduction = 1;
  };
  struct Decoding {
    std::future<std::optional<Bitmap>> bitmap;
    int reduction = 1;
  };

  // No more pictures at once than there are cores, so that a screen of many new ones does not hold all their pixels.
  static std::optional<Bitmap> decode(const std::filesystem::path& file, int reduction) {
    static std::counting_semaphore<> cores(std::max<std::ptrdiff_t>(std::thread::hardware_concurrency(), 2));
    struct Slot {
      Slot() { cores.acquire(); }
      ~Slot() { cores.release(); }
    } slot;
    return Bitmap::decode(file, reduction == 2);
  }

  // How many pixels of a picture's file go to one of the device's, on each side. A sheet drawn for screens of twice
  // this one's density is kept at half its size, which looks the same here and takes a quarter of the memory.
  int reductionOf(const Texture& texture) const {
    return texture.pixels.empty() && texture.density >= 2 * screenDensity_ ? 2 : 1;
  }

  // What needs no waiting goes to the device first, as the glyphs do, while the rest is still being decoded.
  void uploadReady(const DrawList& list) {
    const auto ready = [this](const Texture& texture) {
      const auto ahead = decoding_.find(&texture);
      return !texture.pixels.empty() ||
             (ahead != decoding_.end() && ahead->second.reduction == reductionOf(texture) &&
              ahead->second.bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    };
    for (const DrawList::Batch& batch : list.batches()) {
      if (batch.source.texture && ready(*batch.source.texture)) textureOf(batch.source);
    }
  }

  bool uploadedAsNeeded(const DrawList::Source& source) const {
    const auto uploaded = uploaded_.find(source);
    return uploaded != uploaded_.end() && uploaded->second.reduction == reductionOf(*source.texture);
  }

  // Lets go of the textures that have been out of sight longest. They are read again when they are next drawn. Each
  // counts at the full size of its file, so that the budget holds the sheets of one game at any density.
  void keepToBudget() {
    const auto bytesOf = [](const DrawList::Source& one) {
      return std::size_t{4} * one.texture->width * one.texture->height;
    };
    std::size_t bytes = 0;
    for (const auto& [source, uploaded] : uploaded_) bytes += bytesOf(source);
    [[maybe_unused]] bool letGo = false;
    while (bytes > kTextureBudget) {
      const auto oldest = std::ranges::min_element(uploaded_, {}, [](const auto& one) { return one.second.lastFrame; });
      if (oldest->second.lastFrame == statistics.framesSubmitted) break;
      bytes -= bytesOf(oldest->first);
      uploaded_.erase(oldest);
      letGo = true;
    }
#ifdef __GLIBC__
    // The small blocks that a texture held go back to the system too, not only to the C library's heap.
    if (letGo) malloc_trim(0);
#endif
  }

  void draw(const DrawList::Batch& batch) {
    SDL_Texture* texture = textureOf(batch.source);
    if (!texture) return;
    const int quads = static_cast<int>(batch.vertices.size()) / 4;
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < quads * 4; first += 4) {
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect clip{pixel(batch.clip.x), pixel(batch.clip.y), pixel(batch.clip.width), pixel(batch.clip.height)};
    SDL_RenderSetClipRect(target_, &clip);
    SDL_RenderGeometry(target_, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), quads * 4,
                       indices_.data(), quads * 6);
    ++statistics.drawCalls;
    statistics.quads += quads;
  }

  SDL_Texture* textureOf(const DrawList::Source& source) {
    const Texture& texture = *source.texture;
    const auto [entry, added] = uploaded_.try_emplace(source);
    Uploaded& uploaded = entry->second;
    if (texture.pixels.empty()) {
      if (added || uploaded.reduction != reductionOf(texture)) upload(source, uploaded);
    } else if (added || uploaded.version != texture.version) {
      if (added) uploaded.texture = create(SDL_TEXTUREACCESS_STATIC, {texture.width, texture.height});
      SDL_UpdateTexture(uploaded.texture.get(), nullptr, texture.pixels.data(), texture.width * 4);
    }
    uploaded.version = texture.version;
    uploaded.lastFrame = statistics.framesSubmitted;
    return uploaded.texture.get();
  }

  void startDecoding(const Texture& texture) {
    if (texture.pixels.empty() && !decoding_.contains(&texture)) {
      const int reduction = reductionOf(texture);
      decoding_[&texture] = {std::async(std::launch::async, decode, texture.file, reduction), reduction};
    }
  }

  void upload(const DrawList::Source& source, Uploaded& uploaded) {
    uploaded.reduction = reductionOf(*source.texture);
    uploaded.texture = uploadFile(source, uploaded.reduction);
  }

  DeviceTexture uploadFile(const DrawList::Source& source, int reduction) {
    auto ahead = decoding_.extract(source.texture);
    auto bitmap = ahead && ahead.mapped().reduction == reduction ? ahead.mapped().bitmap.get()
                                                                 : decode(source.texture->file, reduction);
    if (!bitmap) {
      logError("malformed picture \"{}\"", source.texture->file.string());
      return nullptr;
    }
    if (source.grey) bitmap->makeGrey();
    if (source.maskThreshold >= 0) bitmap->makeMask(source.maskThreshold);
    DeviceTexture texture = create(SDL_TEXTUREACCESS_STATIC, {bitmap->width, bitmap->height});
    SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels.data(), bitmap->width * 4);
    return texture;
  }

  DeviceTexture create(SDL_TextureAccess access, SDL_Point size) const {
    DeviceTexture texture(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture) logError("cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    blendPremultiplied(texture.get());
    return texture;
  }

  SDL_Point outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(target_, &size.x, &size.y);
    return size;
  }

  void pushLayer() {
    layers_.push_back(create(SDL_TEXTUREACCESS_TARGET, outputSize()));
    SDL_SetRenderTarget(target_, layers_.back().get());
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderClear(target_);
  }

  // Draws the top layer onto what lies beneath it, and drops it.
  void mergeLayer() {
    const DeviceTexture layer = std::move(layers_.back());
    layers_.pop_back();
    SDL_SetRenderTarget(target_, layers_.empty() ? nullptr : layers_.back().get());
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_RenderCopy(target_, layer.get(), nullptr, nullptr);
  }

  void applyStencil(SDL_BlendFactor kept) {
    SDL_SetTextureBlendMode(layers_.back().get(), blend(SDL_BLENDFACTOR_ZERO, kept));
    mergeLayer();
    mergeLayer();
  }

  SDL_Renderer* target_;
  std::map<DrawList::Source, Uploaded> uploaded_;
  std::map<const Texture*, Decoding> decoding_;
  std::vector<DeviceTexture> layers_;
  std::vector<int> indices_;
  std::optional<std::vector<DrawList::Batch>> shown_;
  float screenDensity_ = 1;
};

Renderer::Renderer(SDL_Renderer* target) : device_(std::make_unique<Device>(target)) {
#ifdef __GLIBC__
  // Pictures and textures come and go in blocks of megabytes. By default the C library raises the size that it maps
  // apart each time such a block is freed, and then keeps the blocks in its heap, where they stay resident long after
  // the sheet was let go. A fixed size hands every large block back to the system when it is freed.
  [[maybe_unused]] static const int largeBlocksApart = mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

Renderer::~Renderer() = default;

void Renderer::attach(SDL_Renderer* target) { device_->attach(target); }

bool Renderer::render(Stage& stage) {
  device_->setScreenDensity(screenDensity(stage));
  device_->uploadDecoded();
  for (const Stage::Capture& capture : stage.takeCaptures()) {
    if (capture.pixels == Size()) {
      capture.done(savePicture(stage, capture.file));
    } else if (capture.node) {
      device_->submit(stage.draw(*capture.node, capture.pixels));
      const SDL_Point size{static_cast<int>(capture.pixels.width), static_cast<int>(capture.pixels.height)};
      capture.done(device_->save(capture.file, size));
      invalidate();
    }
  }
  const DrawList& list = stage.draw();
  const bool changed = !device_->alreadyShows(list);
  if (changed) {
    device_->submit(list);
    device_->present();
  }
  // Sheets loaded ahead for later screens, once this frame no longer waits for its own pictures.
  device_->decodeAhead(stage.resources().takePreloaded());
  return changed;
}

void Renderer::decodeAhead(const Stage& stage, const Texture& texture) {
  device_->setScreenDensity(screenDensity(stage));
  device_->decodeAhead({&texture});
}

void Renderer::invalidate() { device_->forgetShown(); }

bool Renderer::savePicture(Stage& stage, const std::filesystem::path& file) {
  device_->setScreenDensity(screenDensity(stage));
  device_->submit(stage.draw());
  invalidate();
  return device_->save(file);
}

const Renderer::Statistics& Renderer::statistics() const { return device_->statistics; }

}  // namespace parlour
