// What reaches the host's graphics manager from a drawer that can make a port.

#include <sstream>

#include "kiv/VantorGraphicsSuites.h"
#include "source/common/drawing/SPNGReader.h"
#include "source/common/runtime/KIV.h"
#include "tests/support/HostedTest.h"
#include "tests/support/MemoryImage.h"
#include "tests/support/PNGFile.h"

namespace {

// The address is only compared and passed on, never read.
KIVVEKPort* const kPort = reinterpret_cast<KIVVEKPort*>(0x1000);
// The suites hold plain function pointers, which cannot carry a fixture along, so the log they
// write to is at namespace scope.
std::ostringstream calls;

struct DrawerWithPort : RecordingDrawer {
  using RecordingDrawer::RecordingDrawer;
  KIVVEKPort* CreateVEKPort() override { return kPort; }
};

// The letter is a template argument so that each instance can be assigned as a plain function
// pointer; the number types follow from the suite entry it is assigned to. A call of Note<'M'>
// with 9 and 19 logs "M 9 19; ".
template <char kName, class... Numbers>
void Note(KIVVEKPort* port, Numbers... numbers) {
  EXPECT_EQ(port, kPort);
  calls << kName;
  ((calls << ' ' << numbers), ...);
  calls << "; ";
}

class GraphicsManagerTest : public HostedTest {
 protected:
  GraphicsManagerTest() {
    manager_.SaveState = Note<'['>;
    manager_.RestoreState = Note<']'>;
    manager_.NewPath = Note<'N'>;
    manager_.MoveTo = Note<'M'>;
    manager_.LineTo = Note<'L'>;
    manager_.ClosePath = Note<'Z'>;
    manager_.Clip = Note<'C'>;
    manager_.Concat = [](KIVVEKPort* port, const VEKMatrix* m) {
      Note<'T'>(port, m->a, m->tx, m->ty);
    };
    manager_.DrawImage = [](KIVVEKPort* port, auto* image, const VEKMatrix* m, int32_t) {
      Note<'I'>(port, image->right, image->byteWidth, image->colorSpace, m->a, m->tx, m->ty);
    };
    // Lower-case letters mark calls through the draw suite, so the log shows which of the two
    // suites was used.
    draw_.Concat = [](KIVVEKPort* port, auto* m, int32_t) { Note<'t'>(port, m->a, m->tx, m->ty); };
    draw_.DrawImage = [](KIVVEKPort* port, auto*, auto* m, int32_t) { Note<'i'>(port, m->tx); };
    gKIV->calibration_proc = Note<'K'>;
  }

  VEKSuite manager_{};
  VEKDrawSuite draw_{};
  DrawerWithPort drawer_{{10, 20, 30, 40}};
  MemoryImage image_{3, 2};
};

TEST_F(GraphicsManagerTest, TheManagerSuiteGetsAClippedImageAndTheOrigin) {
  host_.suites.Add(kVEKSuite, kVEKSuiteVersion, &manager_);
  image_.KIVImage::Draw(drawer_, {-4, 5});
  drawer_.SetOrigin({1, 2});
  // The port keeps earlier translations, so only the difference is sent: going from 1,2 to 4,4
  // logs 3 and 2.
  drawer_.SetOrigin({4, 4});
  drawer_.SetBoundsRect({0, 0, 9, 9});
  EXPECT_EQ(calls.str(),
            "K; [; N; M 9 19; L 9 40; L 30 40; L 30 19; Z; C; I 3 12 257 1 -4 5; ]; "
            "T 1 1 2; T 1 3 2; T 1 -6 -16; ");
}

TEST_F(GraphicsManagerTest, ThePortAndDrawSuitesStandInForIt) {
  host_.suites.Add(kVEKPortSuite, kVEKPortSuiteVersion, &draw_);
  host_.suites.Add(kVEKDrawSuite, kVEKDrawSuiteVersion, &draw_);
  image_.KIVImage::Draw(drawer_, {1, 0});
  drawer_.SetOrigin({-1, 2});
  // This suite takes 16.16 fixed-point numbers, so 65536 is 1 and the origin -1,2 becomes -65536
  // and 131072. The image is drawn without the path and clip calls that the manager suite gets.
  EXPECT_EQ(calls.str(), "K; i 65536; t 65536 -65536 131072; ");
}

TEST_F(GraphicsManagerTest, TheSuitesAreSoughtOnlyOnce) {
  image_.KIVImage::Draw(drawer_, {});
  // The draw above has already looked for the suites and failed, and that answer is kept. A suite
  // must therefore be registered before the first drawing.
  host_.suites.Add(kVEKSuite, kVEKSuiteVersion, &manager_);
  EXPECT_EQ(drawer_.GetVEKPort(), nullptr);
  EXPECT_EQ(calls.str(), "");
}

TEST_F(GraphicsManagerTest, APNGImageHasADepthOnlyWhenAPortCouldBeMade) {
  const Bytes png = PNGFile::Solid(2, 2).Write();
  host_.suites.Add(kVEKPortSuite, kVEKPortSuiteVersion, &draw_);
  // One suite without the other is not enough for a port. The 0 is not remembered either: the same
  // read gives 8 once the draw suite is there.
  EXPECT_EQ(SPNGReader::Read(png)->GetBitsPerPixel(), 0);
  host_.suites.Add(kVEKDrawSuite, kVEKDrawSuiteVersion, &draw_);
  EXPECT_EQ(SPNGReader::Read(png)->GetBitsPerPixel(), 8);
  EXPECT_EQ(SPNGReader::Read(png)->GetColorSpace(), 0x111);
}

}  // namespace
