/*
 * Each turn polls the server's descriptor and the signalfd together, gives the server one turn,
 * and only then reads the signal. The signal mask is changed first and put back last, with errno
 * carried across the cleanup for the caller.
 */
#include "server/serve_loop.h"

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace turnaj::server {

int serveUntilSignalled(HttpServer& server) {
  sigset_t signals, previous;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  if (pthread_sigmask(SIG_BLOCK, &signals, &previous) != 0) return -1;
  const int sfd = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
  int ended = -1;
  while (sfd >= 0 && ended < 0) {
    std::array<pollfd, 2> fds{{{server.waitFd(), POLLIN, 0}, {sfd, POLLIN, 0}}};
    const int ready = poll(fds.data(), fds.size(), server.timeoutMs());
    if (ready < 0 && errno != EINTR) break;
    // Runs after a timeout or EINTR too, when no descriptor is ready. After EINTR ready is -1, so
    // the revents are left alone until the next poll.
    server.runOnce();
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
      signalfd_siginfo info{};
      if (read(sfd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        ended = static_cast<int>(info.ssi_signo);
    }
  }
  const int savedErrno = errno;
  // A second signal that came meanwhile is taken here too, not by its default action once the
  // mask is back.
  signalfd_siginfo more{};
  while (sfd >= 0 && read(sfd, &more, sizeof more) == static_cast<ssize_t>(sizeof more)) {
  }
  if (sfd >= 0) close(sfd);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = savedErrno;
  return ended;
}

}  // namespace turnaj::server
