/*
 * Checks the wire format on its own and then a TcpSession against a real acceptor on the loopback
 * address. The wire tests go from message to frame to bytes and back through the reader. In the
 * connection tests poll() moves the network along and gathers frames, while update() hands the
 * waiting ones to the registered handler, which notes the user ids. The peer's end is an ordinary
 * blocking socket, so what it reads is exactly what the session sent before closing.
 */
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "HostTest.h"
#include "host/desktop/TcpSession.h"
#include "host/wire/Codec.h"
#include "proto/GameServerProtobuf.pb.h"
#include "proto/PublicData.pb.h"

namespace parlour::test {
namespace {

using namespace host;
using namespace std::string_literals;
using asio::ip::tcp;
using testing::ElementsAre;
using testing::HasSubstr;

pb::CmdGrLogonMobile_1_2 logon(std::uint32_t userId) {
  pb::CmdGrLogonMobile_1_2 message;
  message.set_dwuserid(userId);
  return message;
}

std::string bytesOf(const wire::Message& message) { return *wire::pack(*wire::encode(message)); }

TEST(Wire, FramesHaveTheDocumentedLayout) {
  // The length counts what follows it: 2 bytes for each of the two command numbers, 1 for the
  // name's length, 20 for the name and 2 for the body make 27, or 0x1b. The numbers 1 and 2 match
  // the end of the name, and the body is field 6 with the value 7.
  EXPECT_EQ(bytesOf(logon(7)), "\0\0\0\x1b\0\x01\0\x02\x14"s + "CmdGrLogonMobile_1_2" + "\x30\x07");

  pb::empty_message heartbeat;
  // This name has no numbers at its end, so the command comes from the message's own fields: 500
  // is 0x01f4 and 501 is 0x01f5. The body is empty and the length is 2 + 2 + 1 + 13 = 18, yet
  // decoding must restore both fields.
  heartbeat.set_wmaincmdid(500);
  heartbeat.set_wsubcmdid(501);
  EXPECT_EQ(bytesOf(heartbeat), "\0\0\0\x12\x01\xf4\x01\xf5\x0d"s + "empty_message");
  EXPECT_EQ(wire::decode(*wire::encode(heartbeat))->DebugString(), heartbeat.DebugString());

  // The body alone reaches the limit, so the header pushes the frame over it.
  EXPECT_FALSE(wire::pack({.name = "big_1_1", .body = std::string(wire::kMaxFrameLength, 'x')}));
  EXPECT_TRUE(wire::import("Login.proto"));
  EXPECT_FALSE(wire::import("Nothing.proto"));
}

TEST(Wire, AKeptFrameAndBufferAreWrittenAfresh) {
  pb::empty_message heartbeat;
  heartbeat.set_wmaincmdid(500);
  heartbeat.set_wsubcmdid(501);
  wire::Frame frame;
  std::string bytes;
  ASSERT_TRUE(wire::encode(logon(7), frame) && wire::pack(frame, bytes));
  EXPECT_EQ(bytes, bytesOf(logon(7)));
  // The heartbeat is shorter than the logon before it, so anything left over in the frame or the
  // buffer would show up here.
  ASSERT_TRUE(wire::encode(heartbeat, frame) && wire::pack(frame, bytes));
  EXPECT_EQ(frame, *wire::encode(heartbeat));
  EXPECT_EQ(bytes, bytesOf(heartbeat));

  // A refused pack leaves the buffer as it was.
  EXPECT_FALSE(wire::pack({.name = "big_1_1", .body = std::string(wire::kMaxFrameLength, 'x')}, bytes));
  EXPECT_EQ(bytes, bytesOf(heartbeat));
}

TEST(Wire, FramesSurviveEveryWayOfSplittingTheStream) {
  const std::string stream = bytesOf(logon(1)) + bytesOf(logon(2));
  // The cut runs from 0 to the full size, so an empty piece is fed at either end as well.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    wire::FrameReader reader;
    std::vector<wire::Frame> frames;
    for (const auto& piece : {stream.substr(0, cut), stream.substr(cut)}) {
      reader.feed(piece);
      while (const auto frame = reader.next()) frames.push_back(*frame);
    }
    EXPECT_THAT(frames, ElementsAre(*wire::encode(logon(1)), *wire::encode(logon(2)))) << "cut at " << cut;
  }
}

TEST(Wire, AnImpossibleLengthBreaksTheStream) {
  // In turn: a length of 4, too short for the 5 bytes of numbers and name length; one just above a
  // mebibyte; the largest possible; and a frame of 6 whose name claims 2 bytes where 1 is left.
  for (const auto& bytes : {"\0\0\0\x04"s, "\0\x10\0\x01"s, "\xff\xff\xff\xff"s, "\0\0\0\x06\0\x01\0\x01\x02x"s}) {
    wire::FrameReader reader;
    // The valid frame behind the bad one must not be delivered, because its start can no longer be
    // trusted.
    reader.feed(bytes + bytesOf(logon(1)));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
  }
}

class Connection : public HostTest {
 protected:
  Connection() {
    session.registerScriptHandler([this] {
      const auto message = wire::decode(session.onMsg());
      if (!message) return;
      users.push_back(dynamic_cast<pb::CmdGrLogonMobile_1_2&>(*message).dwuserid());
      // The id is noted before this hook runs, so it is kept even when the hook throws or
      // disconnects.
      if (afterMessage) afterMessage();
    });
  }

  tcp::socket connect(const std::string& address = "127.0.0.1") {
    session.connect(address, acceptor.local_endpoint().port());
    EXPECT_TRUE(session.isTryingToConnect());
    // The session can count as connected before accept() is called, since the system completes
    // connections to a listening socket by itself.
    EXPECT_TRUE(pollUntil([&] { return session.isconnect(); }));
    return acceptor.accept();
  }

  bool pollUntil(const std::function<bool()>& done) {
    return eventually([&] { return session.poll(), done(); });
  }

  // As the client does it: messages are asked for only while the session says that it is connected.
  bool pumpUntilClosed() {
    return pollUntil([&] {
      if (session.isconnect()) session.update(0);
      return !session.isconnect();
    });
  }

  // What the peer reads until the session has closed its side.
  static std::string readToEnd(tcp::socket& peer) {
    std::string bytes;
    std::error_code end;
    // Passing an error code turns the end of the stream into a normal result instead of an
    // exception.
    asio::read(peer, asio::dynamic_buffer(bytes), end);
    return bytes;
  }

  asio::io_context context;
  tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
  TcpSession session{"test server"};
  std::vector<std::uint32_t> users;
  std::function<void()> afterMessage;
};

TEST_F(Connection, SendsOnlyWhileConnectedAndASecondConnectReplacesTheFirst) {
  session.sendMsg(logon(1));
  auto first = connect();
  session.sendMsg(logon(2));
  auto second = connect("localhost");
  session.sendMsg(logon(3));
  // Both peers are read only after this, because readToEnd blocks until the session has closed its
  // side. The first was closed by the second connect.
  session.disconnect();
  session.sendMsg(logon(4));

  EXPECT_EQ(readToEnd(first), bytesOf(logon(2)));
  EXPECT_EQ(readToEnd(second), bytesOf(logon(3)));
}

TEST_F(Connection, DeliversAPeersLastWordsAndSkipsWhatItCannotRead) {
  auto peer = connect();
  // The handler throws on each message, and delivery must go on regardless.
  afterMessage = [] { throw std::runtime_error("a faulty view"); };
  // The stream holds a good frame, one of an unknown type, one with a broken body, another good
  // one and the first 10 bytes of a last one.
  asio::write(peer, asio::buffer(bytesOf(logon(1)) + *wire::pack({9, 9, "Unheard\nOf_9_9", ""}) +
                                 *wire::pack({1, 2, "CmdGrLogonMobile_1_2", "\xff"}) + bytesOf(logon(2)) +
                                 bytesOf(logon(3)).substr(0, 10)));
  peer.close();

  ASSERT_TRUE(pumpUntilClosed());
  session.poll();
  EXPECT_THAT(users, ElementsAre(1, 2));
  EXPECT_THAT(log, HasSubstr("Unheard?Of_9_9"));
  EXPECT_THAT(log, HasSubstr("CmdGrLogonMobile_1_2: its body is unreadable"));
  EXPECT_THAT(log, HasSubstr("cut short"));
}

TEST_F(Connection, StopsPumpingWhenTheHandlerDisconnects) {
  auto peer = connect();
  asio::write(peer, asio::buffer(bytesOf(logon(1)) + bytesOf(logon(2))));
  // Both frames have to be waiting before update() runs. Otherwise a late second frame would make
  // the result look right by accident.
  ASSERT_TRUE(pollUntil([&] { return session.waiting() == 2; }));
  afterMessage = [this] { session.disconnect(); };
  session.update(0);
  EXPECT_THAT(users, ElementsAre(1));
  EXPECT_FALSE(session.isconnect());
}

TEST_F(Connection, ClosesOnAnOversizedFrame) {
  auto peer = connect();
  asio::write(peer, asio::buffer(bytesOf(logon(1)) + "\x7f\0\0\0"s));
  ASSERT_TRUE(pumpUntilClosed());
  EXPECT_THAT(users, ElementsAre(1));
  EXPECT_THAT(log, HasSubstr("impossible length"));
}

TEST_F(Connection, ARefusedOrSenselessAddressEndsTheAttempt) {
  const int port = acceptor.local_endpoint().port();
  acceptor.close();
  // The first port has just been closed and refuses. The other two are no usable ports, and 70000
  // cut to 16 bits would become 4464, so the log must name the number as given.
  for (const int tried : {port, 0, 70000}) {
    log.clear();
    session.connect("127.0.0.1", tried);
    ASSERT_TRUE(pollUntil([&] { return !session.isTryingToConnect(); }));
    EXPECT_FALSE(session.isconnect());
    EXPECT_THAT(log, HasSubstr("test server at 127.0.0.1:" + std::to_string(tried)));
  }
}

}  // namespace
}  // namespace parlour::test
