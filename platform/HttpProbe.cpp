/*
 * Checks a web server with one hand-written HTTP/1.0 request over a non-blocking socket.
 * HttpAnswers splits the URL, resolves the host and tries its addresses in turn until one
 * connects, then sends the request and reads just enough of the reply to judge the status. WaitFor
 * stands before each step that could block, which is what bounds the time spent on the socket; the
 * name lookup has no such bound.
 */
#include "platform/HttpProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <string>

namespace platform {
namespace {

// A file descriptor that closes itself.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

// An interrupted poll starts again with the full timeout. An error or hang-up reported without the
// wanted event counts as failure.
bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  int r;
  do r = ::poll(&p, 1, timeoutMs);
  while (r < 0 && errno == EINTR);
  return r > 0 && (p.revents & events) != 0;
}

}  // namespace

bool HttpAnswers(std::string_view url, int timeoutMs) {
  constexpr std::string_view kScheme = "http://";
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  url.remove_prefix(kScheme.size());
  const size_t slash = url.find('/');
  const std::string_view hostPort = url.substr(0, slash);
  const std::string path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  std::string host(hostPort);
  std::string port = "80";
  if (const size_t colon = hostPort.rfind(':'); colon != std::string_view::npos) {
    host = std::string(hostPort.substr(0, colon));
    port = std::string(hostPort.substr(colon + 1));
  }
  if (host.empty() || port.empty()) return false;

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);

  for (const addrinfo* a = addresses.get(); a; a = a->ai_next) {
    Socket s;
    s.fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (s.fd < 0) continue;
    if (::connect(s.fd, a->ai_addr, a->ai_addrlen) != 0) {
      if (errno != EINPROGRESS || !WaitFor(s.fd, POLLOUT, timeoutMs)) continue;
      // Writable means only that the attempt has ended; SO_ERROR tells whether it succeeded.
      int error = 0;
      socklen_t length = sizeof error;
      if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) continue;
    }
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: " + std::string(hostPort) +
                                "\r\nUser-Agent: taixiu\r\nConnection: close\r\n\r\n";
    size_t sent = 0;
    while (sent < request.size()) {
      // Once connected, a failure ends the probe without trying further addresses.
      if (!WaitFor(s.fd, POLLOUT, timeoutMs)) return false;
      const ssize_t n = ::send(s.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    // The status line is enough: "HTTP/1.x 2xx" or "3xx".
    std::string reply;
    while (reply.size() < 12) {
      if (!WaitFor(s.fd, POLLIN, timeoutMs)) return false;
      std::array<char, 256> buffer{};
      const ssize_t n = ::recv(s.fd, buffer.data(), buffer.size(), 0);
      // A reply cut short here fails the length check below.
      if (n <= 0) break;
      reply.append(buffer.data(), static_cast<size_t>(n));
    }
    // In "HTTP/1.1 200" index 8 is the space and index 9 the first status digit, so 12 characters
    // suffice.
    if (reply.size() < 12 || reply.compare(0, 7, "HTTP/1.") != 0 || reply[8] != ' ') return false;
    return reply[9] == '2' || reply[9] == '3';
  }
  return false;
}

}  // namespace platform
