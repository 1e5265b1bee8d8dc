/*
 * Checks typed user values kept under string keys: reading them in a later run, defaults, missing
 * keys, clearing and values of the wrong type. In the store their keys carry the prefix
 * "user_data_". The last case covers the record of the first version played, which decides whether
 * this is the first session.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "services/ServicesTest.h"
#include "services/data/DataSave.h"

using Orlumi::Services::CustomUserData::DataSave;
using Orlumi::Services::MetaGame::UserDataInfos;

namespace {

class DataSaveTest : public servicestest::ServicesTest {};

}  // namespace

TEST_F(DataSaveTest, ValueSetInOneRunIsReadInTheNext) {
  EXPECT_EQ(DataSave::Get<int>("GDPRConsent", 2), 2);
  DataSave::Set<int>("GDPRConsent", 1);
  NewRun();
  EXPECT_EQ(DataSave::Get<int>("GDPRConsent", 2), 1);
  // The number is stored as the text "1", and the date as a floating-point number, hence the ".0"
  // after the milliseconds. The clock must not be advanced between Set and this check, as the
  // expected date is its current reading.
  EXPECT_EQ(store.GetString("user_data_GDPRConsent"),
            R"({"data":[{"value":"1"}],"lifetime":-1,"date":)" + std::to_string(clock.UtcNowMs()) + ".0}");
}

TEST_F(DataSaveTest, MissingKeyIsAnErrorNamingIt) {
  try {
    // Without a default there is nothing to fall back on, so Get throws; FAIL is reached only if
    // it does not.
    DataSave::Get<int>("neverWritten");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("neverWritten"), std::string::npos);
  }
}

TEST_F(DataSaveTest, NullTextDoesNotExistInMemoryAndClearForgetsEverywhere) {
  DataSave::Set<std::nullptr_t>("empty", nullptr);
  EXPECT_FALSE(DataSave::ExistInRam("empty"));
  DataSave::Set<std::string>("name", "Rex");
  EXPECT_TRUE(DataSave::Exist("name"));
  DataSave::ClearCache();
  EXPECT_FALSE(DataSave::Exist("name"));
  EXPECT_FALSE(store.HasKey("user_data_name"));
}

TEST_F(DataSaveTest, ValueOfAnotherTypeReadsAsTheDefaultAndIsCleared) {
  DataSave::Set<std::string>("level", "high");
  // "high" cannot be read as an int, so the default 3 comes back. The read also has a side effect:
  // it removes the entry.
  EXPECT_EQ(DataSave::Get<int>("level", 3), 3);
  EXPECT_FALSE(DataSave::Exist("level"));
}

TEST_F(DataSaveTest, FirstSessionOnlyDuringTheFirstRun) {
  host.version = "1.2.0";
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession());
  // Asked a second time because the first question must not end the first session.
  EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession());
  NewRun();
  // The version changes so that the check below can tell the recorded version from the current
  // one.
  host.version = "1.3.0";
  EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession());
  EXPECT_EQ(UserDataInfos::Instance().FirstVersionPlayed(), "1.2.0");
}
