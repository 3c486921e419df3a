/*
 * Measures the time to an IPv4 host without blocking. The constructor sends an ICMP echo, or
 * starts a TCP connection when the address names a port or no ICMP socket can be opened. The
 * caller then repeats isDone(), which polls the socket; the time runs up to the poll that sees the
 * answer. Once the socket is closed without an answer, isDone() stays false.
 */
#include "platform/engine/net/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

namespace Engine {

namespace {

std::atomic<bool> networkOn{true};

// The steady clock keeps wall-clock changes out of the measured time.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// "a.b.c.d" or "a.b.c.d:port"; false for anything else.
bool ParseAddress(const std::string& text, sockaddr_in& out) {
  std::string host = text;
  uint16_t port = 53;
  if (const auto colon = text.find(':'); colon != std::string::npos) {
    host = text.substr(0, colon);
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, port);
    if (error != std::errc() || end != last || port == 0) return false;
  }
  std::memset(&out, 0, sizeof(out));
  out.sin_family = AF_INET;
  out.sin_port = htons(port);
  // inet_pton takes numeric addresses only, so no name lookup can block here.
  return inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1;
}

}  // namespace

void Ping::SetNetworkEnabled(bool enabled) { networkOn = enabled; }
bool Ping::networkEnabled() { return networkOn; }

Ping::Ping(const std::string& address) : address_(address) {
  sockaddr_in target{};
  if (!networkOn || !ParseAddress(address, target)) return;
  sentAtMs_ = NowMs();
  const bool namesPort = address.find(':') != std::string::npos;
  if (!namesPort) {
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ >= 0) {
      icmp_ = true;
      icmphdr echo{};
      echo.type = ICMP_ECHO;
      // Sent in network order; PollEcho converts it back before comparing it with sequence_.
      echo.un.echo.sequence = htons(++sequence_);
      target.sin_port = 0;
      if (sendto(socket_, &echo, sizeof(echo), 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) < 0) Close();
      return;
    }
  }
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0) {
    done_ = true;
    time_ = static_cast<int32_t>(NowMs() - sentAtMs_);
    Close();
  } else if (errno == ECONNREFUSED) {
    // A refusal is also an answer from the host, so it yields a time just as a connection does.
    done_ = true;
    time_ = static_cast<int32_t>(NowMs() - sentAtMs_);
    Close();
  } else if (errno != EINPROGRESS) {
    Close();
  }
}

Ping::~Ping() { Close(); }

void Ping::Close() {
  if (socket_ >= 0) close(socket_);
  // The -1 makes repeated calls harmless; otherwise a later one could close a descriptor number
  // that has been reused.
  socket_ = -1;
}

void Ping::DestroyPing() { Close(); }

bool Ping::isDone() {
  if (done_ || socket_ < 0) return done_;
  if (icmp_ ? PollEcho() : PollConnect()) {
    done_ = true;
    time_ = static_cast<int32_t>(NowMs() - sentAtMs_);
    Close();
  }
  return done_;
}

bool Ping::PollEcho() {
  unsigned char reply[256];
  for (;;) {
    // Reads on past packets that do not match, until the reply turns up or the socket has nothing
    // left.
    const ssize_t got = recv(socket_, reply, sizeof(reply), 0);
    if (got < 0) {
      if (errno != EAGAIN && errno != EWOULDBLOCK) Close();
      return false;
    }
    // The kernel hands this socket only the replies to its own echo id.
    if (got >= static_cast<ssize_t>(sizeof(icmphdr))) {
      icmphdr header{};
      std::memcpy(&header, reply, sizeof(header));
      if (header.type == ICMP_ECHOREPLY && ntohs(header.un.echo.sequence) == sequence_) return true;
    }
  }
}

bool Ping::PollConnect() {
  pollfd watch{socket_, POLLOUT, 0};
  if (poll(&watch, 1, 0) <= 0) return false;
  int error = 0;
  socklen_t length = sizeof(error);
  // A socket turns writable when connecting fails as well as when it succeeds; SO_ERROR tells
  // which.
  if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
    Close();
    return false;
  }
  if (error == 0 || error == ECONNREFUSED) return true;
  Close();  // unreachable: no answer will come
  return false;
}

}  // namespace Engine
