#include "source/common/drawing/KIVCachedPicture.h"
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
  picture.GetPictureID(id, buffer, 3);
  EXPECT_EQ(id, 5);
  EXPECT_STREQ(buffer, "nn");

  const char* name = nullptr;
  picture.GetPictureID(nullptr, &name);
  EXPECT_EQ(name, std::string(255, 'n'));
}

}  // namespace
