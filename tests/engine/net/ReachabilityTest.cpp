/*
 * Tests how the network state is read from a routing table and how a fixed override replaces that
 * answer. The table tests pass their own files to FromRouteTable, so they do not depend on the
 * machine's real routes. The override is static state that outlives a test, so the fixture clears
 * it after each one.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace eng::test {
namespace {

namespace fs = std::filesystem;

class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stretchy-net-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
    // pattern holds the real path only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    Reachability::SetOverride(std::nullopt);
    std::error_code ec;
    // The error_code overload does not throw on a file system error, so a failed clean-up cannot
    // fail the test.
    fs::remove_all(dir, ec);
  }
  fs::path Table(const std::string& rows) {
    fs::path p = dir / "route";
    // The temporary stream is flushed and closed at the end of this statement, before the path is
    // returned. Each call overwrites the same file.
    std::ofstream(p) << "Iface\tDestination\tGateway\tFlags\n" << rows;
    return p;
  }
  fs::path dir;
};

TEST_F(ReachabilityTest, RouteTableDecidesWhenNothingIsFixed) {
  EXPECT_EQ(Reachability::FromRouteTable(Table("eth0\t00000000\t010200C0\t0003\n")),
            NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Reachability::FromRouteTable(Table("eth0\t000200C0\t00000000\t0001\n")), NetworkReachability::NotReachable)
      << "a local subnet without a default route is offline";
  // An all-zero destination, the default route, does not count when it belongs to the loopback
  // interface.
  EXPECT_EQ(Reachability::FromRouteTable(Table("lo\t00000000\t00000000\t0001\n")), NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::FromRouteTable(Table("")), NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::FromRouteTable(dir / "absent"), NetworkReachability::ReachableViaLocalAreaNetwork)
      << "a machine that cannot tell is assumed online";
}

TEST_F(ReachabilityTest, OverrideWinsUntilCleared) {
  Reachability::SetOverride(NetworkReachability::NotReachable);
  EXPECT_FALSE(Reachability::IsReachable());
  Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(Reachability::IsReachable());
  Reachability::SetOverride(std::nullopt);
  // Only the stored override is checked, because the detected answer now depends on the machine
  // running the test.
  EXPECT_FALSE(Reachability::override().has_value());
}

}  // namespace
}  // namespace eng::test
