/*
 * Checks how a saved record becomes file bytes, comes back from them, and is recovered when its
 * file is old, damaged, unreadable or absent. Tests that touch the disk work in a SaveFolder and
 * look at the folder as well as the record, since what LoadDatas leaves behind matters as much as
 * what it returns. LoadDatas takes the wanted lengths of three lists, then a time in seconds that
 * goes into the name of a damaged file's copy. Damaged content gives a fresh record and a renamed
 * file, while a file that cannot be read throws and stays in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/SaveFileError.h"
#include "data/SaveFileFormat.h"
#include "data/SavedDatas.h"
#include "data/UnreadableSaveFileError.h"
#include "harness/TempFolder.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Takes ints so that values such as 0xFF can be listed without a narrowing error, and appends them
// one by one so that zero bytes stay in the string instead of ending it.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// A save folder of the test's own.
class SaveFolder {
 public:
  const fs::path& Path() const { return m_path; }
  // Asks SavedDatas for the file name, so tests write exactly where the code under test looks. The
  // expected folder listings then pin that name to "product.sav".
  fs::path File() const { return SavedDatas::path(m_path); }

  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a test loads it.
  void WriteFile(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
  std::string ReadFile(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }
  // Directory iteration has no fixed order, so the names are sorted to make whole-list comparisons
  // stable. Subfolders are listed too, but not what is inside them.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(m_path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  // Has to stay above m_path: members are initialised in declaration order, and m_path is read
  // from this one.
  harness::TempFolder m_temp{"casefile-save"};
  fs::path m_path = m_temp.Path();
};

TEST(SaveFileTest, FreshFileStartsWithTheRemotingHeaderAndTheRecordInDeclarationOrder) {
  SavedDatas fresh;
  fresh.UpdateSaveDatas(2, 1, 1);
  const std::string bytes = SavedDatas::ToFileBytes(fresh);
  const std::string json = SavedDatas::ToJson(fresh);

  const std::string header = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});
  // Guards the fixed offsets used below. The header takes bytes 0 to 21, the length bytes 22 and
  // 23, and the JSON starts at 24.
  ASSERT_GT(bytes.size(), header.size() + 2);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  // A real record always needs two bytes of 7-bit length.
  ASSERT_GE(json.size(), 128u);
  ASSERT_LT(json.size(), 16384u);
  // The length is stored seven bits at a time, low group first, with the high bit set when another
  // byte follows. A JSON of 700 bytes gives 700 & 0x7F = 60, stored as 188, then 700 >> 7 = 5.
  EXPECT_EQ(static_cast<unsigned char>(bytes[22]), (json.size() & 0x7F) | 0x80);
  EXPECT_EQ(static_cast<unsigned char>(bytes[23]), json.size() >> 7);
  EXPECT_EQ(bytes.substr(24, json.size()), json);
  EXPECT_EQ(bytes.back(), '\x0B');
  EXPECT_EQ(bytes.size(), 24 + json.size() + 1);

  // Calling rfind with position 0 can only match at the very start, so this is a "starts with"
  // check and fixes the first members and their order.
  EXPECT_EQ(json.rfind("{\"lastApplicationLaunchTime\":0,\"consecutiveDaysLaunches\":0,\"dayCount\":0,", 0),
            0u);
  EXPECT_NE(json.find("\"coins\":0,\"diamonds\":1,\"xp\":0,"), std::string::npos);
  // The two entries and the single flag come from the counts 2 and 1 given to UpdateSaveDatas
  // above.
  EXPECT_NE(json.find("\"famousLevelDatas\":[{\"unlocked\":false,\"RVCount\":0,\"done\":false},"
                      "{\"unlocked\":false,\"RVCount\":0,\"done\":false}],\"vipLevelDones\":[false]"),
            std::string::npos);
  EXPECT_NE(json.find("\"dailyMissionClaimeds\":[false,false,false]"), std::string::npos);
  EXPECT_EQ(json.find(' '), std::string::npos);
  EXPECT_NE(json.find(",\"haveCompleteTutorial\":false,\"nextCollectTime\":0}"), std::string::npos);
}

TEST(SaveFileTest, RecordRoundTripsThroughTheFile) {
  SaveFolder folder;
  SavedDatas record;
  // Too large for a signed 32-bit integer, as the coins below are the largest unsigned 64-bit
  // value. Either would come back changed if it passed through a signed or floating-point type on
  // the way.
  record.lastApplicationLaunchTime = 4000000000u;
  record.dayCount = 12;
  record.rateboxShown = -2;
  record.coins = 18446744073709551615ull;
  record.diamonds = 7;
  record.hardCurrencies = 90;
  record.finishedCases = {4, 0, 2};
  record.famousLevelDatas = {{true, 2, false}, {false, 0, true}};
  record.vipLevelDones = {true};
  record.secretLevelDones = {false, true};
  record.dailySessionMinigameCounts = {1, 2, 3, 4, 5};
  record.dailyMissionCompleteds = {true, false, true};
  record.nextCollectTime = 123;
  ASSERT_TRUE(SavedDatas::SaveDatas(record, folder.File()));

  // The counts 2, 1 and 2 equal the lengths of the famous, vip and secret lists set above, so
  // loading has nothing to pad and the records can be compared whole.
  const SavedDatas loaded = SavedDatas::LoadDatas(folder.File(), 2, 1, 2, 0);
  EXPECT_EQ(loaded, record);
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{"product.sav"});  // nothing left beside it
}

TEST(SaveFileTest, OlderFileGainsNewMembersAndPadsToTheContent) {
  SaveFolder folder;
  // Written before the content gained two famous cases and before "diamonds"
  // and the mission flags existed; the extra member comes from a newer build.
  const std::string json =
      R"({"dayCount":3,"coins":250,"famousLevelDatas":[{"unlocked":true,"RVCount":3,"done":true}],)"
      R"("dailySessionMinigameCounts":[1,2,3,4,5],"futureMember":{"a":[1,2]},"sessionCount":9})";
  folder.WriteFile(SaveFileFormat::Encode(json));

  // Asks for three famous cases where the file has one, so two default entries are appended. The
  // vip and secret lists are absent from the file and are built entirely from the counts 2 and 1.
  const SavedDatas loaded = SavedDatas::LoadDatas(folder.File(), 3, 2, 1, 0);
  EXPECT_EQ(loaded.dayCount, 3u);
  EXPECT_EQ(loaded.coins, 250u);
  EXPECT_EQ(loaded.sessionCount, 9u);
  // The file has no "diamonds", so the value is the one a fresh record starts with, not zero.
  EXPECT_EQ(loaded.diamonds, 1u);
  ASSERT_EQ(loaded.famousLevelDatas.size(), 3u);
  EXPECT_EQ(loaded.famousLevelDatas[0], (FamousLevelData{true, 3, true}));
  EXPECT_EQ(loaded.famousLevelDatas[1], FamousLevelData{});
  EXPECT_EQ(loaded.famousLevelDatas[2], FamousLevelData{});
  EXPECT_EQ(loaded.vipLevelDones, (std::vector<bool>{false, false}));
  EXPECT_EQ(loaded.secretLevelDones, std::vector<bool>{false});
  EXPECT_EQ(loaded.dailySessionMinigameCounts, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(loaded.dailyMissionClaimeds, (std::vector<bool>{false, false, false}));

  // The load rewrote the file at once, in today's form.
  EXPECT_EQ(folder.ReadFile(folder.File()), SavedDatas::ToFileBytes(loaded));
}

TEST(SaveFileTest, ListsLongerThanTheContentAreNeverShortened) {
  SavedDatas record =
      SavedDatas::FromJson(R"({"vipLevelDones":[true,false,true],"dailyMissionCompleteds":[true]})");
  // Asks for one vip entry where three exist, and the list keeps all three. The mission list has
  // one entry and grows to three, although no argument here gives that length.
  record.UpdateSaveDatas(0, 1, 0);
  EXPECT_EQ(record.vipLevelDones, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(record.dailyMissionCompleteds, (std::vector<bool>{true, false, false}));
}

struct BadSave {
  const char* name;
  // A std::string rather than a C string, because many of the cases contain zero bytes.
  std::string bytes;
};

class CorruptSaveTest : public ::testing::TestWithParam<BadSave> {};

TEST_P(CorruptSaveTest, IsMovedAsideAndAFreshRecordIsUsed) {
  SaveFolder folder;
  folder.WriteFile(GetParam().bytes);
  // 2024-03-05 06:07:08 UTC
  const SavedDatas loaded = SavedDatas::LoadDatas(folder.File(), 1, 1, 1, 1709618828u);

  SavedDatas fresh;
  fresh.UpdateSaveDatas(1, 1, 1);
  EXPECT_EQ(loaded, fresh);
  // The renamed copy is the only entry: the fresh record is returned but not written to disk by
  // the load.
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{"product.sav.corrupt-20240305T060708Z"});
  EXPECT_EQ(folder.ReadFile(folder.Path() / "product.sav.corrupt-20240305T060708Z"), GetParam().bytes);
}

const std::string kGoodJson = R"({"coins":5})";

// The good JSON is 11 bytes, so its encoding is 22 header bytes, 1 length byte, 11 of text and 1
// end byte. Cutting at 26 leaves three characters of text, and cutting at 34 drops just the end
// byte. LengthPastTheEnd declares 2147483647 bytes with two present. LengthSixBytes spells the
// correct length 2 over six bytes, so only the overlong form can get it refused. In InvalidUtf8,
// 0xC3 needs a continuation byte and 0x28 is not one.
INSTANTIATE_TEST_SUITE_P(
    Table, CorruptSaveTest,
    ::testing::Values(
        BadSave{"Empty", ""}, BadSave{"PlainJson", kGoodJson},
        BadSave{"Truncated", SaveFileFormat::Encode(kGoodJson).substr(0, 26)},
        BadSave{"NoMessageEnd", SaveFileFormat::Encode(kGoodJson).substr(0, 23 + kGoodJson.size())},
        BadSave{"RootNotAString", Bytes({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0,
                                         0,    0,    0, 0, 0, 0,    0x0C, 0x01, 0,    0,    0})},
        BadSave{"LengthPastTheEnd",
                Bytes({0x00, 0x01, 0,    0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0,    0,    0,   0,   0,
                       0,    0,    0x06, 0x01, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0x07, '{', '}', 0x0B})},
        BadSave{"LengthSixBytes",
                Bytes({0x00, 0x01, 0,    0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0,    0,    0,   0,   0,   0,
                       0,    0x06, 0x01, 0, 0, 0,    0x82, 0x80, 0x80, 0x80, 0x80, 0x00, '{', '}', 0x0B})},
        BadSave{"InnerNotJson", SaveFileFormat::Encode("coins=5")},
        BadSave{"InnerNotAnObject", SaveFileFormat::Encode("[1,2]")},
        BadSave{"WrongMemberType", SaveFileFormat::Encode(R"({"coins":"5"})")},
        BadSave{"NegativeUnsigned", SaveFileFormat::Encode(R"({"dayCount":-1})")},
        BadSave{"Int32OutOfRange", SaveFileFormat::Encode(R"({"rateboxShown":2147483648})")},
        BadSave{"FamousEntryNotObject", SaveFileFormat::Encode(R"({"famousLevelDatas":[true]})")},
        BadSave{"NumberBeyondDouble", SaveFileFormat::Encode(R"({"coins":5555e3555})")},
        BadSave{"InvalidUtf8", SaveFileFormat::Encode("{\"x\":\"\xC3\x28\"}")}),
    [](const ::testing::TestParamInfo<BadSave>& info) { return std::string(info.param.name); });

TEST(SaveFileTest, NullListIsRecreatedAndEveryOtherMemberKept) {
  const char* lists[] = {"finishedCases",         "famousLevelDatas",           "vipLevelDones",
                         "secretLevelDones",      "dailySessionMinigameCounts", "dailyMissionClaimeds",
                         "dailyMissionCompleteds"};
  for (const char* list : lists) {
    SCOPED_TRACE(list);
    SaveFolder folder;
    // Known members stand on both sides of the null list, which shows that reading neither stops
    // at it nor falls back to a fresh record.
    folder.WriteFile(SaveFileFormat::Encode(std::string(R"({"coins":777,")") + list +
                                            R"(":null,"dayCount":4,"todaySecretCaseDone":true})"));
    const SavedDatas loaded = SavedDatas::LoadDatas(folder.File(), 2, 1, 1, 0);

    SavedDatas expected;
    expected.coins = 777;
    expected.dayCount = 4;
    expected.todaySecretCaseDone = true;
    expected.UpdateSaveDatas(2, 1, 1);
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(folder.Entries(), std::vector<fs::path>{"product.sav"});
    // The file itself was rewritten with the recreated list, so decoding it directly gives the
    // same record.
    EXPECT_EQ(SavedDatas::FromFileBytes(folder.ReadFile(folder.File())), expected);
  }
}

TEST(SaveFileTest, UnreadableFileIsAnErrorNamingItAndStaysAsItIs) {
  SaveFolder folder;
  // A folder in place of the file cannot be read by anyone, root included.
  fs::create_directories(folder.File() / "kept");
  EXPECT_THROW(SavedDatas::LoadDatas(folder.File(), 0, 0, 0, 0), UnreadableSaveFileError);
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{"product.sav"});
  EXPECT_TRUE(fs::is_directory(folder.File() / "kept"));

  // A file we may not read; root reads it anyway, so that case only shows for others.
  fs::remove_all(folder.File());
  folder.WriteFile(SavedDatas::ToFileBytes(SavedDatas{}));
  fs::permissions(folder.File(), fs::perms::none);
  // Tries the read instead of checking the user. If it works despite the cleared permissions, the
  // error cannot be provoked, so the permissions are restored and the test ends.
  if (std::ifstream(folder.File()).good()) {
    fs::permissions(folder.File(), fs::perms::owner_all);
    return;
  }
  try {
    SavedDatas::LoadDatas(folder.File(), 0, 0, 0, 0);
    // ADD_FAILURE lets the test go on, where FAIL would return and skip restoring the permissions
    // below.
    ADD_FAILURE() << "a file without read permission was loaded";
  } catch (const UnreadableSaveFileError& error) {
    EXPECT_EQ(error.File(), folder.File());
    EXPECT_NE(std::string(error.what()).find(folder.File().string()), std::string::npos);
  }
  fs::permissions(folder.File(), fs::perms::owner_all);
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{"product.sav"});
}

TEST(SaveFileTest, TwoCorruptFilesInOneSecondKeepBoth) {
  SaveFolder folder;
  folder.WriteFile("first");
  SavedDatas::LoadDatas(folder.File(), 0, 0, 0, 0);
  folder.WriteFile("second");
  // Both loads pass time 0, so both copies want the same name and the second gets "-1". The first
  // load has renamed its file, so "second" went into a new one.
  SavedDatas::LoadDatas(folder.File(), 0, 0, 0, 0);
  EXPECT_EQ(folder.Entries(), (std::vector<fs::path>{"product.sav.corrupt-19700101T000000Z",
                                                     "product.sav.corrupt-19700101T000000Z-1"}));
}

TEST(SaveFileTest, NoFileGivesAFreshRecordAndWritesNothing) {
  SaveFolder folder;
  const SavedDatas loaded = SavedDatas::LoadDatas(folder.File(), 2, 0, 0, 0);
  EXPECT_EQ(loaded.diamonds, 1u);
  EXPECT_EQ(loaded.famousLevelDatas.size(), 2u);
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(SaveFileTest, FailedWriteKeepsTheOldFile) {
  SaveFolder folder;
  SavedDatas record;
  record.coins = 10;
  ASSERT_TRUE(SavedDatas::SaveDatas(record, folder.File()));
  // The write-aside name is taken by a folder: the new record cannot be written.
  fs::create_directories(folder.Path() / "product.sav.tmp" / "blocker");
  record.coins = 20;
  // The blocking folder is not empty, so it can be neither opened as a file nor removed by a plain
  // delete. The save reports failure and the earlier record with 10 coins stays readable.
  EXPECT_FALSE(SavedDatas::SaveDatas(record, folder.File()));
  EXPECT_EQ(SavedDatas::FromFileBytes(folder.ReadFile(folder.File())).coins, 10u);
}

}  // namespace
}  // namespace Vantor
