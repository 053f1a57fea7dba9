// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

// A TCP relay on 127.0.0.1 in front of a server that can go silent as a lost network does: while silent
// it takes every byte and passes none on, in either direction, and new connections get no answer. When
// it speaks again, the connections that lived through the silence are cut, as a router's restart does.
class SilentProxy
{
public:
    explicit SilentProxy(int upstreamPort) : m_upstreamPort(upstreamPort)
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free port; getsockname() below reads back which one it
        // was, for port().
        sockaddr_in address = local(0);
        bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        listen(m_listener, 64);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        // The thread starts last, because relay() polls m_listener from its first pass.
        m_thread = std::thread([this] { relay(); });
    }
    // Joins the thread before closing anything: until then relay() may still be reading from these
    // descriptors and replacing m_pairs.
    ~SilentProxy()
    {
        m_stop = true;
        m_thread.join();
        for (auto &[client, server] : m_pairs) {
            close(client);
            close(server);
        }
        close(m_listener);
    }

    int port() const { return m_port; }
    void setSilent(bool silent)
    {
        // The cut is asked for before the silence ends, so that a pass of relay() which begins
        // after it finds the request made already.
        if (!silent)
            m_cut = true;
        m_silent = silent;
    }

private:
    static sockaddr_in local(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void relay()
    {
        char buffer[65536];
        while (!m_stop) {
            // exchange() takes the request and clears it in one step, so one end of silence cuts
            // the connections once.
            if (m_cut.exchange(false)) {
                for (auto &[client, server] : m_pairs) {
                    close(client);
                    close(server);
                }
                m_pairs.clear();
            }
            std::vector<pollfd> fds{{m_listener, POLLIN, 0}};
            for (auto &[client, server] : m_pairs) {
                fds.push_back({client, POLLIN, 0});
                fds.push_back({server, POLLIN, 0});
            }
            // The 20 ms limit bounds the wait on idle sockets, so that m_stop and m_cut are looked
            // at again without any traffic.
            if (poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            std::vector<std::pair<int, int>> open;
            if (fds[0].revents & POLLIN) {
                // The new pair goes into open and not into m_pairs, whose indexes must still match
                // fds below; it is polled from the next pass on.
                const int client = accept(m_listener, nullptr, nullptr);
                const int server = socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in upstream = local(m_upstreamPort);
                connect(server, reinterpret_cast<sockaddr *>(&upstream), sizeof upstream);
                open.emplace_back(client, server);
            }
            // fds[0] is the listener, so pair i / 2 has its client at i + 1 and its server at i +
            // 2: with two pairs, i = 2 means m_pairs[1], fds[3] and fds[4].
            for (size_t i = 0; i + 1 < fds.size(); i += 2) {
                const auto [client, server] = m_pairs[i / 2];
                bool closed = false;
                for (const auto &[from, to] : {std::pair{client, server}, std::pair{server, client}}) {
                    const pollfd &polled = fds[i + 1 + (from == client ? 0 : 1)];
                    if (!(polled.revents & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    // Read in silence too: the bytes are taken and dropped, and an end that hangs
                    // up is still noticed. Either end closing, or a write that takes fewer bytes
                    // than were read, ends the whole pair.
                    const ssize_t got = read(from, buffer, sizeof buffer);
                    if (got <= 0)
                        closed = true;
                    else if (!m_silent)
                        closed = closed || write(to, buffer, size_t(got)) != got;
                }
                if (closed) {
                    close(client);
                    close(server);
                } else {
                    open.emplace_back(client, server);
                }
            }
            m_pairs = std::move(open);
        }
    }

    int m_upstreamPort;
    int m_listener = -1;
    int m_port = 0;
    // Client and server descriptors, owned here. Only the relay thread touches them until it is
    // joined, so there is no lock; other threads speak to it through the atomics below.
    std::vector<std::pair<int, int>> m_pairs;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_cut{false};
    std::thread m_thread;
};
