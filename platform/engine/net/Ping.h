#pragma once
// An echo to an IPv4 address, polled for its answer: an ICMP echo through an unprivileged ping
// socket where the kernel allows one, else a TCP connection attempt (to port 53 unless the address
// names one, "a.b.c.d:port"), where a refusal is an answer too: the host is there. Nothing blocks;
// isDone() looks for the answer. With the network switched off no ping is sent and none is ever
// answered.
//
//   Engine::Ping ping("127.0.0.1");  ...  if (ping.isDone()) reachable = true;
#include <cstdint>
#include <string>

namespace Engine {

class Ping {
 public:
  explicit Ping(const std::string& address);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  const std::string& ip() const { return address_; }
  // Whether the answer has come; it stays true once it has.
  bool isDone();
  // Milliseconds from the send to the answer; -1 until it came.
  int32_t time() const { return time_; }
  // Gives up: no answer will be taken after it.
  void DestroyPing();

  // "network" off: every ping goes unanswered (a run that must not reach out, or a test of a
  // lost connection).
  static void SetNetworkEnabled(bool enabled);
  static bool networkEnabled();

 private:
  void Close();
  bool PollEcho();
  bool PollConnect();

  std::string address_;
  int socket_ = -1;
  bool icmp_ = false;
  bool done_ = false;
  int32_t time_ = -1;
  uint16_t sequence_ = 0;
  int64_t sentAtMs_ = 0;
};

}  // namespace Engine
