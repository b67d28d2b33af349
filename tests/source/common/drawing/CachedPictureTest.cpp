/*
 * Follows one picture cache through loading, replacement and loss of its icon, then checks the
 * names it hands out and the resource requests that loading causes. The icon is watched through
 * weak references, so the tests see when the cache lets go without keeping the icon alive
 * themselves. The last test installs a handler on the client that records each request, which lets
 * it compare what a client's icon and the library's own pictures ask for.
 */
#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVIconSuite.h"
#include "source/common/drawing/KIVCachedPicture.h"
#include "source/common/runtime/KIV.h"
#include "tests/support/HostedTest.h"

namespace {

using CachedPictureTest = HostedTest;

TEST_F(CachedPictureTest, LoadsOnceAndLetsGoWhenItIsChanged) {
  KIVCachedPicture picture;
  EXPECT_EQ(picture.GetPicture(client_), nullptr);

  picture.SetPictureID(0, "missing");
  const ZEL::Weak<KIVIcon> first = picture.GetPicture(client_);
  ASSERT_TRUE(first);
  EXPECT_EQ(picture.GetPicture(client_), first.get());

  picture.SetPictureID(7, nullptr);
  EXPECT_FALSE(first);
  const ZEL::Weak<KIVIcon> second = picture.GetPicture(client_);
  // Setting the icon that the cache already holds must not release it first, or the weak reference
  // would be empty on the next line.
  picture.SetPicture(second.get());
  ASSERT_TRUE(second) << "the icon that is already held stays alive";
  EXPECT_EQ(picture.GetPicture(client_), second.get());

  second->Destroy();  // as a client might
  EXPECT_EQ(picture.GetPicture(client_), nullptr);
}

TEST_F(CachedPictureTest, NamesAreCutAndTerminated) {
  const KIVCachedPicture picture(5, std::string(300, 'n').c_str());
  int32_t id = 0;
  char buffer[] = "xxxx";
  // The size of 3 includes the terminator, so two letters are copied even though the buffer has
  // room for four.
  picture.GetPictureID(id, buffer, 3);
  EXPECT_EQ(id, 5);
  EXPECT_STREQ(buffer, "nn");

  const char* name = nullptr;
  picture.GetPictureID(nullptr, &name);
  // The 300 letters given were cut to 255 when the picture was made, and a null ID pointer is
  // accepted when only the name is wanted.
  EXPECT_EQ(name, std::string(255, 'n'));
}

TEST_F(CachedPictureTest, AHandlerSeesTheLibrarysOwnPicturesAndTheItem) {
  using Request = std::tuple<WRPlugin*, int32_t, KIVItemRef>;
  std::vector<Request> requests;
  client_->entry = [&](const char*, const char*, void* data) -> WRErr {
    const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    const auto get_item = static_cast<const KIVIconResourceProcs*>(message.procs)->getItemProc;
    EXPECT_EQ(get_item(nullptr), nullptr);
    EXPECT_EQ(get_item(reinterpret_cast<KIVIconRef>(&requests)), nullptr) << "not an icon";
    requests.emplace_back(message.plugin, message.id,
                          get_item(static_cast<KIVIconRef>(message.target)));
    return kWRErr_None;
  };
  const KIVCustomResourceInfo format = {"Icons", 1, 0, nullptr, 0};
  Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3)
      ->AddCustomResource(client_, kKIVResourceType_Icon, &format, nullptr);

  const auto item = reinterpret_cast<KIVItemRef>(&requests);
  KIVIcon::Create(client_, 5, "", item);
  // The dial face has no picture, and asking for it sends no request: the list below goes straight
  // from the client's icon to the slider thumb.
  EXPECT_EQ(gKIV->GetPicture(KIV::kPicture_DialFace), nullptr);
  for (const auto role :
       {KIV::kPicture_SliderThumb, KIV::kPicture_Expanded, KIV::kPicture_Collapsed}) {
    EXPECT_NE(gKIV->GetPicture(role), nullptr);
  }
  EXPECT_EQ(requests,
            (std::vector<Request>{
                {client_, 5, item}, {kiv_, 16000, {}}, {kiv_, 16094, {}}, {kiv_, 16095, {}}}));
  // The handler captures locals of this test by reference, so it has to go before they do.
  client_->entry = nullptr;
}

}  // namespace
