// The desktop decodes pictures on a thread of its own while the painter asks for them.
#include <gtest/gtest.h>

#include <future>
#include <numeric>
#include <thread>
#include <vector>

#include "assets/images.hpp"
#include "desktop/decode.hpp"
#include "desktop/pictures.hpp"
#include "desktop/worker.hpp"

namespace six {
namespace {

TEST(Worker, DoesItsJobsInOrderOnAThreadOfItsOwn) {
  constexpr int kJobs = 100;
  std::vector<int> done;
  std::promise<std::thread::id> finished;
  {
    Worker worker;
    for (int job = 0; job < kJobs; ++job) worker.add([&done, job] { done.push_back(job); });
    worker.add([&finished] { finished.set_value(std::this_thread::get_id()); });
    EXPECT_NE(finished.get_future().get(), std::this_thread::get_id());
    // Destroyed with a job still waiting, it must neither hang nor crash.
    worker.add([] {});
  }
  std::vector<int> in_order(kJobs);
  std::iota(in_order.begin(), in_order.end(), 0);
  EXPECT_EQ(done, in_order);
}

TEST(Pictures, ATextureIsItsLayerDecodedAtThePaintingsScaleWhicheverThreadDecodedIt) {
  const sdl::Surface screen(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
  ASSERT_TRUE(renderer) << SDL_GetError();
  std::vector<baked::Layer> layers;
  for (const Image image : {Image::stable, Image::slogo, Image::sname, Image::sdice_menu}) {
    for (const baked::Layer& layer : baked::layers(image, 0)) layers.push_back(layer);
  }
  // The worker takes them in order and is unlikely to have come to the last: both threads decode.
  const std::vector<baked::Layer> last_first(layers.rbegin(), layers.rend());

  Pictures pictures;
  // A new scale drops every picture, even those that the worker is decoding.
  for (const double scale : {1.0, 0.5, 0.75}) {
    pictures.begin(scale);
    for (const baked::Layer& layer : layers) pictures.expect(layer);
    for (const baked::Layer& layer : last_first) {
      int width = 0;
      int height = 0;
      SDL_QueryTexture(&pictures.texture(*renderer, layer), nullptr, nullptr, &width, &height);
      const sdl::Surface alone = decode(layer, scale);
      EXPECT_EQ(width, alone->w) << scale;
      EXPECT_EQ(height, alone->h) << scale;
    }
  }
}

}  // namespace
}  // namespace six
