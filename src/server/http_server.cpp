/*
 * Runs libmicrohttpd on a listening socket opened here and turns each HTTP request into a plain
 * HttpRequest for the TableService, then its HttpResponse into a queued reply. The library calls
 * back into Impl only while the owner runs runOnce() or destroys the server, so the state needs no
 * locks. Besides the library's inactivity timeout, Impl keeps its own deadline for every open
 * connection, which arriving bytes do not extend. timeoutMs() reports the nearest deadline and
 * runOnce() enforces it, so the caller has to use both in its wait loop.
 */
#include "server/http_server.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <microhttpd.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <map>

#include "movement/table_entry.h"
#include "platform/network.h"
#include "platform/number_parse.h"

namespace turnaj::server {

namespace {

using SteadyClock = std::chrono::steady_clock;

// What one request gathers between the calls of the access handler.
struct RequestState {
  std::string body;
  // Set by the declared length or, failing that, by the bytes that really arrive.
  bool tooLarge = false;
};

// Headers on every answer: the pages run only their own scripts and styles (nothing inline,
// nothing from elsewhere), no answer is cached or guessed at, and no address leaks onward.
constexpr std::pair<const char*, const char*> kCommonHeaders[] = {
    {"Cache-Control", "no-store"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"X-Frame-Options", "DENY"},
    {"Content-Security-Policy",
     "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
     "connect-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'; "
     "frame-ancestors 'none'"},
};

// Gives an empty string when the library has no address or the family is neither IPv4 nor IPv6.
// The address is copied into a structure of its own family before its fields are read, which
// avoids reading it through a wrongly typed pointer.
std::string peerAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (info == nullptr || info->client_addr == nullptr) return "";
  char text[INET6_ADDRSTRLEN] = "";
  const sockaddr* addr = info->client_addr;
  if (addr->sa_family == AF_INET) {
    sockaddr_in in{};
    std::memcpy(&in, addr, sizeof in);
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
  } else if (addr->sa_family == AF_INET6) {
    sockaddr_in6 in6{};
    std::memcpy(&in6, addr, sizeof in6);
    inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
  }
  return text;
}

MHD_Result addQueryValue(void* cls, MHD_ValueKind /*kind*/, const char* key, const char* value) {
  auto& query = *static_cast<std::map<std::string, std::string>*>(cls);
  // emplace keeps the first of repeated keys, so "?a=1&a=2" yields "1"; a key without a value is
  // kept with an empty one.
  if (key != nullptr) query.emplace(key, value != nullptr ? value : "");
  return MHD_YES;
}

// Judges by the Content-Length header alone. A request without one, such as a chunked one, or with
// one that does not parse gives false, and its bytes are counted in onRequest instead. A length of
// 4096 passes, 4097 does not.
bool declaresTooLargeBody(MHD_Connection* connection) {
  const char* length =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  if (length == nullptr) return false;
  long n = 0;
  return parseInteger(length, n) && n > static_cast<long>(kMaxBodyBytes);
}

}  // namespace

// The library holds this object's address as the argument of its callbacks, so it must not move
// while the daemon runs; hence the deleted copies and the unique_ptr around it. The service is
// held by reference and must outlive it.
struct HttpServer::Impl {
  TableService& service;
  ServerLimits limits;
  MHD_Daemon* daemon = nullptr;
  std::uint16_t port = 0;

  // Every open connection with the time by which it must have finished its request.
  struct Watched {
    // The library owns this descriptor; here it is shut down but never closed.
    int fd = -1;
    SteadyClock::time_point deadline;
    // Set once the socket has been shut, so that the entry is passed over until the library
    // reports the connection closed.
    bool cut = false;
  };
  std::map<MHD_Connection*, Watched> connections;

  Impl(TableService& s, const ServerLimits& l) : service(s), limits(l) {}
  ~Impl() {
    // Stopping in the destructor's body, while the members still exist, matters because the
    // library's closing notifications use the connections map.
    if (daemon != nullptr) MHD_stop_daemon(daemon);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  SteadyClock::time_point deadlineFromNow() const {
    return SteadyClock::now() + std::chrono::seconds(limits.timeoutSeconds);
  }

  // Handles the request to its end within this call. The gathered body is moved out of the state,
  // so it can be called once per request.
  MHD_Result answer(MHD_Connection* connection, const char* url, const char* method,
                    RequestState& state) {
    HttpRequest request;
    request.method = method;
    request.path = url;
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, addQueryValue, &request.query);
    const char* authorization =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
    if (authorization != nullptr) request.authorization = authorization;
    request.body = std::move(state.body);
    request.bodyTooLarge = state.tooLarge;
    request.peer = peerAddress(connection);
    const HttpResponse reply = service.handle(request);

    // The library must copy the body, because reply is gone when this function returns while the
    // sending may go on later.
    MHD_Response* response = MHD_create_response_from_buffer(
        reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    // MHD_NO makes the library close the connection without an answer.
    if (response == nullptr) return MHD_NO;
    if (!reply.contentType.empty())
      MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    for (const auto& [name, value] : kCommonHeaders) MHD_add_response_header(response, name, value);
    for (const auto& [name, value] : reply.headers)
      MHD_add_response_header(response, name.c_str(), value.c_str());
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Gives up this function's own reference; a queued response is kept by the library until it
    // has been sent.
    MHD_destroy_response(response);
    return queued;
  }

  // The library calls this several times for one request: first with the headers, when *requestCls
  // is still null, then with each piece of the body, and last with an upload size of zero, which
  // is when the answer is made.
  static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url,
                              const char* method, const char* /*version*/, const char* uploadData,
                              std::size_t* uploadSize, void** requestCls) {
    Impl& self = *static_cast<Impl*>(cls);
    auto* state = static_cast<RequestState*>(*requestCls);
    if (state == nullptr) {
      state = new RequestState;  // NOLINT(cppcoreguidelines-owning-memory): freed on completion
      *requestCls = state;
      if (!declaresTooLargeBody(connection)) return MHD_YES;
      // Answered before the body is read; the library then closes the connection.
      state->tooLarge = true;
      return self.answer(connection, url, method, *state);
    }
    if (*uploadSize != 0) {
      // The sum is tested before appending, so the body never grows past the limit: 4000 bytes
      // held and 97 more make 4097 and are refused.
      if (!state->tooLarge && state->body.size() + *uploadSize <= kMaxBodyBytes) {
        state->body.append(uploadData, *uploadSize);
      } else {
        // From here on the rest of the upload is read and dropped, and the service learns of it
        // through bodyTooLarge in the final call.
        state->tooLarge = true;
        state->body.clear();
      }
      *uploadSize = 0;
      return MHD_YES;
    }
    return self.answer(connection, url, method, *state);
  }

  static void onCompleted(void* cls, MHD_Connection* connection, void** requestCls,
                          MHD_RequestTerminationCode /*code*/) {
    Impl& self = *static_cast<Impl*>(cls);
    // Runs however the request ended, so the state is freed for broken connections too.
    delete static_cast<RequestState*>(*requestCls);  // NOLINT(cppcoreguidelines-owning-memory)
    *requestCls = nullptr;
    const auto it = self.connections.find(connection);
    // A connection kept open gets a full new period for its next request. The lookup by find
    // avoids creating an entry for a connection that is not watched.
    if (it != self.connections.end()) it->second.deadline = self.deadlineFromNow();
  }

  static void onConnection(void* cls, MHD_Connection* connection, void** /*socketCls*/,
                           MHD_ConnectionNotificationCode code) {
    Impl& self = *static_cast<Impl*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      self.connections.erase(connection);
      return;
    }
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    // The time runs from the opening of the connection, so a client that connects and sends
    // nothing is covered as well.
    if (info != nullptr) self.connections[connection] = {info->connect_fd, self.deadlineFromNow()};
  }

  // Shuts the socket of every connection past its time; the library sees it end and closes
  // it. Returns whether it shut any.
  bool cutOverdue() {
    const auto now = SteadyClock::now();
    bool any = false;
    for (auto& [connection, watched] : connections) {
      if (watched.cut || watched.deadline > now) continue;
      // Shutting rather than closing leaves the descriptor number taken; closed here, it could be
      // reused for another file while the library still uses it.
      shutdown(watched.fd, SHUT_RDWR);
      watched.cut = true;
      any = true;
    }
    return any;
  }
};

std::optional<ListenAddress> parseListenAddress(std::string_view text) {
  // The last colon separates the port, so "[::1]:8080" splits into "[::1]" and "8080" despite the
  // colons inside the brackets.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view portText = text.substr(colon + 1);
  // At most five digits and nothing else, so stoi can neither throw nor overflow; 99999 gets this
  // far and is turned down by the range test.
  if (portText.empty() || portText.size() > 5 ||
      !std::all_of(portText.begin(), portText.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int port = std::stoi(std::string(portText));
  if (port > 65535) return std::nullopt;
  ListenAddress address{"0.0.0.0", static_cast<std::uint16_t>(port)};
  // IPv6 needs its brackets: "::1:80" leaves the host "::1", which fails as IPv4. Empty brackets
  // fail too, while an empty host keeps 0.0.0.0.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    in6_addr probe{};
    if (inet_pton(AF_INET6, std::string(host).c_str(), &probe) != 1) return std::nullopt;
  } else if (!host.empty()) {
    in_addr probe{};
    if (inet_pton(AF_INET, std::string(host).c_str(), &probe) != 1) return std::nullopt;
  }
  if (!host.empty()) address.host = host;
  return address;
}

// The port is passed apart from the address, whose own port may be 0 for a free one. "::" is
// handed on as an empty host, and any other IPv6 address gets brackets, as a URL requires.
std::string tableUrl(const ListenAddress& address, std::uint16_t port) {
  std::string host = address.host == "::" ? "" : address.host;
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return tableEntryAddress(host, port, machineIpv4Addresses());
}

namespace {

// The listening socket, made here so that a failure has its own errno and port 0 its port.
struct Listener {
  int fd = -1;
  int family = AF_INET;
  std::uint16_t port = 0;
  int error = 0;
};

// Returns either an open listening socket with its real port, or fd -1 with error set. The host's
// form picks the family, IPv4 being tried first; text that is neither gives EINVAL.
Listener listenOn(const ListenAddress& address) {
  Listener l;
  sockaddr_storage storage{};
  socklen_t length = 0;
  sockaddr_in in{};
  sockaddr_in6 in6{};
  if (inet_pton(AF_INET, address.host.c_str(), &in.sin_addr) == 1) {
    in.sin_family = AF_INET;
    in.sin_port = htons(address.port);
    std::memcpy(&storage, &in, sizeof in);
    length = sizeof in;
  } else if (inet_pton(AF_INET6, address.host.c_str(), &in6.sin6_addr) == 1) {
    in6.sin6_family = AF_INET6;
    in6.sin6_port = htons(address.port);
    std::memcpy(&storage, &in6, sizeof in6);
    length = sizeof in6;
    l.family = AF_INET6;
  } else {
    l.error = EINVAL;
    return l;
  }
  // Non-blocking, so that accepting cannot hold up the program's one thread, and closed on exec so
  // that a started program does not inherit it.
  l.fd = socket(l.family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (l.fd < 0) {
    l.error = errno;
    return l;
  }
  const int yes = 1;
  // A restarted program takes its port back at once, past the old connections' TIME_WAIT.
  setsockopt(l.fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(l.fd, reinterpret_cast<const sockaddr*>(&storage), length) != 0 ||
      listen(l.fd, SOMAXCONN) != 0) {
    // errno is kept before close, which may overwrite it.
    l.error = errno;
    close(l.fd);
    l.fd = -1;
    return l;
  }
  sockaddr_storage bound{};
  socklen_t boundLength = sizeof bound;
  // Asks the system for the bound port, which differs from the requested one when that was 0.
  getsockname(l.fd, reinterpret_cast<sockaddr*>(&bound), &boundLength);
  if (bound.ss_family == AF_INET6) {
    std::memcpy(&in6, &bound, sizeof in6);
    l.port = ntohs(in6.sin6_port);
  } else {
    std::memcpy(&in, &bound, sizeof in);
    l.port = ntohs(in.sin_port);
  }
  return l;
}

std::string whereText(const ListenAddress& address) {
  const bool v6 = address.host.find(':') != std::string::npos;
  return (v6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

}  // namespace

ServerStart HttpServer::start(TableService& service, const ListenAddress& address,
                              const ServerLimits& limits) {
  ServerStart out;
  const Listener listener = listenOn(address);
  if (listener.fd < 0) {
    out.error = listener.error;
    out.message =
        listener.error == EADDRINUSE
            ? "Adresa " + whereText(address) + " je obsazena"
            : "Adresu " + whereText(address) + " nelze pouzit: " + std::strerror(listener.error);
    return out;
  }
  // Impl is made before the daemon because its address goes into the callbacks; the later move of
  // the unique_ptr leaves that address unchanged.
  auto impl = std::make_unique<Impl>(service, limits);
  impl->port = listener.port;
  // No threading flag is given, so the library starts no thread of its own and works only when
  // MHD_run is called.
  unsigned flags = MHD_USE_EPOLL;
  if (listener.family == AF_INET6) flags |= MHD_USE_IPv6;
  impl->daemon = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &Impl::onRequest, impl.get(), MHD_OPTION_LISTEN_SOCKET,
      listener.fd, MHD_OPTION_CONNECTION_TIMEOUT, limits.timeoutSeconds,
      MHD_OPTION_CONNECTION_LIMIT, limits.connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
      limits.connectionsPerAddress, MHD_OPTION_NOTIFY_COMPLETED, &Impl::onCompleted, impl.get(),
      MHD_OPTION_NOTIFY_CONNECTION, &Impl::onConnection, impl.get(), MHD_OPTION_END);
  if (impl->daemon == nullptr) {
    // EIO stands in when the library failed without setting errno, so that error is not zero on a
    // failure.
    out.error = errno != 0 ? errno : EIO;
    close(listener.fd);
    out.message = "Na adrese " + whereText(address) + " nelze spustit server";
    return out;
  }
  out.server.reset(new HttpServer(std::move(impl)));
  return out;
}

HttpServer::HttpServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::port() const { return impl_->port; }

// One epoll descriptor covers the listening socket and the connections, so the caller has a single
// one to watch; -1 if the library cannot give it.
int HttpServer::waitFd() const {
  const MHD_DaemonInfo* info = MHD_get_daemon_info(impl_->daemon, MHD_DAEMON_INFO_EPOLL_FD);
  return info != nullptr ? info->epoll_fd : -1;
}

// Takes the nearer of the library's own timeout and the deadlines watched here; -1 stays only when
// neither sets a limit.
int HttpServer::timeoutMs() const {
  long long wait = -1;
  MHD_UNSIGNED_LONG_LONG library = 0;
  if (MHD_get_timeout(impl_->daemon, &library) == MHD_YES)
    wait = static_cast<long long>(std::min<MHD_UNSIGNED_LONG_LONG>(library, INT_MAX));
  const auto now = SteadyClock::now();
  for (const auto& [connection, watched] : impl_->connections) {
    // A cut connection is past its deadline and would give 0 on every call, keeping the caller
    // spinning until it is closed.
    if (watched.cut) continue;
    // Rounded up, since 0.4 ms cut to 0 would wake the caller again and again before the deadline;
    // an overdue one counts as 0.
    const long long left = std::max<long long>(
        0, std::chrono::ceil<std::chrono::milliseconds>(watched.deadline - now).count());
    if (wait < 0 || left < wait) wait = left;
  }
  return static_cast<int>(std::min<long long>(wait, INT_MAX));
}

void HttpServer::runOnce() {
  // The first run lets requests that are already here finish and renew their deadlines before any
  // connection is cut. The second lets the library notice the sockets just shut and drop them at
  // once.
  MHD_run(impl_->daemon);
  if (impl_->cutOverdue()) MHD_run(impl_->daemon);
}

}  // namespace turnaj::server
