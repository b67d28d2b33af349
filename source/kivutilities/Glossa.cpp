/*
 * Turns keys into localised text with the host's dictionary suites. A lookup first adds the main
 * dictionary and the plug-in's own, each tried once, then makes a Glossa that owns the host's
 * string for the key and copies its text out. Dictionaries are read as stream resources, whose
 * format is registered just for the time of reading. Without the suites, a lookup returns the key
 * itself, or false in the buffer form.
 */
#include "source/kivutilities/Glossa.h"

#include <set>
#include <vector>

#include "framework/Shell.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/Unicode.h"
#include "source/kivresource/KIVStreamResource.h"

using Trellis::ThrowIfError;

namespace {

constinit Trellis::Suite<VTGlossaSuite> sVTGlossa(kVTGlossaSuite, kVTGlossaSuiteVersion);
constinit Trellis::Suite<VTGlossaDictionarySuite> sVTGlossaDictionary(
    kVTGlossaDictionarySuite, kVTGlossaDictionarySuiteVersion);

bool SuitesExist() { return sVTGlossa.Exists() && sVTGlossaDictionary.Exists(); }

// The dictionaries' format, registered while any object of it exists.
class GlossaDictionaryResourceFormat : public KIVResourceFormat {
 public:
  // The first object registers the format and later ones only raise the count. If Init throws, the
  // count is still 0, so the next object tries again.
  GlossaDictionaryResourceFormat() : KIVResourceFormat(kVTGlossaDictionaryType, kInfo) {
    if (sObjectCount == 0) {
      Init();
      // The qualified call reads the base's own pointer; the override would return sRef, which is
      // still null here.
      sRef = KIVResourceFormat::GetRef();
    }
    ++sObjectCount;
  }

  // The last object to go need not be the one that registered. That works because Cleanup removes
  // the format by type, name and version, not by its stored pointer.
  ~GlossaDictionaryResourceFormat() override {
    if (--sObjectCount > 0) return;
    Cleanup();
    sRef = nullptr;
  }

  // Only the registering object has its base pointer set, so all objects answer with the shared
  // one.
  KIVCustomResource* GetRef() const override { return sRef; }

 private:
  static constexpr KIVCustomResourceInfo kInfo = {
      kVTGlossaDictionaryFormat, kVTGlossaDictionaryFormatVersion, kVTGlossaDictionaryKind,
      kVTGlossaDictionaryExtension, kKIVResourceOption_Localised};

  static inline KIVCustomResource* sRef = nullptr;
  static inline int32_t sObjectCount = 0;
};

}  // namespace

// If the host cannot make the string, this throws and the destructor does not run, so only strings
// that were made are released.
Glossa::Glossa(const char* key, WRPlugin* plugin) {
  ThrowIfError(sVTGlossaDictionary->NewString(plugin, key, &string_));
}

Glossa::~Glossa() {
  Trellis::CatchAndDrop([this] { sVTGlossa->Release(string_); });
}

bool Glossa::IsALiteral(const std::string& text) {
  return KIVUIString(text.c_str()).IsGlossaLiteral();
}

bool Glossa::SuitesAreAvailable() {
  // The answer is found once and kept for the rest of the run, whereas the buffer form of LookUp
  // asks anew on each call.
  static const bool available = SuitesExist();
  return available;
}

KIVUIString Glossa::LookUp(const KIVUIString& key, WRPlugin* plugin) {
  return LookUp(key, plugin, Unicode::HasUnicode());
}

KIVUIString Glossa::LookUpForDisplay(const KIVUIString& key, WRPlugin* plugin) {
  // The order matters: HasUnicodeText reads slots of the suite, so the suite has to be there
  // first.
  return LookUp(key, plugin, SuitesAreAvailable() && HasUnicodeText());
}

KIVUIString Glossa::LookUp(const KIVUIString& key, WRPlugin* plugin, bool unicode) {
  if (!SuitesAreAvailable()) return key;
  ReadMainDictionaryAndThisDictionary(plugin);
  KIVUIString text;
  // The temporary Glossa lives to the end of this statement, so the text is copied before the
  // host's string is released.
  Glossa(key.c_str(), plugin).GetText(text, unicode);
  return text;
}

// `size` is the buffer's capacity on entry and the size of the full text on return. A caller can
// pass a null buffer to learn the size, then call again with enough room.
bool Glossa::LookUp(const KIVUIString& key, WRPlugin* plugin, char* buffer, uint32_t& size) {
  if (!SuitesExist()) return false;
  ReadMainDictionaryAndThisDictionary(plugin);
  const Glossa string(key.c_str(), plugin);
  if (buffer) string.GetMultibyteText(buffer, size, false);
  size = string.GetMultibyteBufferSize();
  return true;
}

void Glossa::GetText(KIVUIString& out) const { GetText(out, Unicode::HasUnicode()); }

bool Glossa::HasUnicodeText() {
  // Tests the slots themselves, since a host may offer the suite without filling them.
  return sVTGlossa->GetUnicodeBufferSize && sVTGlossa->GetUnicodeText;
}

void Glossa::GetText(KIVUIString& out, bool unicode) const {
  // One spare zero, should a host leave the terminator out of its sizes. A host whose
  // keyed-string suite lacks the UTF-16 slots gives the 8-bit text.
  if (unicode && HasUnicodeText()) {
    const uint32_t size = GetUnicodeBufferSize();
    // A size of 10 gives 11 elements, of which the host is told 10. Size 0 still gives one zero,
    // which reads as empty text.
    std::vector<uint16_t> buffer(size_t{size} + 1);
    GetUnicodeText(buffer.data(), size, true);
    out = buffer.data();
  } else {
    const uint32_t size = GetMultibyteBufferSize();
    std::vector<char> buffer(size_t{size} + 1);
    GetMultibyteText(buffer.data(), size, true);
    out = buffer.data();
  }
}

uint32_t Glossa::GetMultibyteBufferSize() const {
  return sVTGlossa->GetMultibyteBufferSize(string_);
}

uint32_t Glossa::GetUnicodeBufferSize() const { return sVTGlossa->GetUnicodeBufferSize(string_); }

void Glossa::GetMultibyteText(char* buffer, uint32_t size, bool whole) const {
  ThrowIfError(sVTGlossa->GetMultibyteText(string_, buffer, size, whole));
}

void Glossa::GetUnicodeText(uint16_t* buffer, uint32_t size, bool whole) const {
  ThrowIfError(sVTGlossa->GetUnicodeText(string_, buffer, size, whole));
}

WRPlugin* Glossa::MainDictionaryRef() {
  // Asked once. A null answer is kept too, and ReadGlossaDictionary skips it.
  static WRPlugin* const main = Trellis::CatchAsValue([] {
    Trellis::Suite<GlossaHostInitSuite> host(kGlossaHostInitSuite, kGlossaHostInitSuiteVersion);
    return host->GetMainDictionary();
  });
  return main;
}

void Glossa::ReadMainDictionaryAndThisDictionary(WRPlugin* plugin) {
  ReadGlossaDictionary(MainDictionaryRef());
  ReadGlossaDictionary(plugin);
}

void Glossa::ReadGlossaDictionary(WRPlugin* plugin) {
  static std::set<WRPlugin*> alreadyRead;
  // The plug-in is marked before reading, so a missing or faulty dictionary is not tried again at
  // every lookup.
  if (!plugin || !alreadyRead.insert(plugin).second) return;
  // Failures are dropped so that a plug-in without a dictionary can still look up strings.
  Trellis::CatchAndDrop([plugin] {
    // ID 0 and no name leave FindResourceFile only the plug-in's own file name to try.
    const KIVStreamResource<GlossaDictionaryResourceFormat> dictionary(plugin, 0, nullptr);
    // No length is passed, so the host depends on the zero byte that RetrieveResourceData puts
    // after the data.
    sVTGlossaDictionary->AddDictionary(plugin, dictionary.GetResourceData());
  });
}

void KIV::GetStringFromGlossa(WRPlugin* plugin, KIVUIString& text) {
  // Text that is not a literal stays as it is, and no dictionary is read for it.
  if (text.IsGlossaLiteral()) text = Glossa::LookUp(text, plugin);
}
