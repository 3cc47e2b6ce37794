/*
 * Runs an HTTP server on a thread of its own and answers from tables that the test fills by path.
 * GET and POST requests go to one function, which records the request, then looks for a drip, then
 * for a handler, and otherwise gives 404. One mutex guards the tables and the record, since the
 * test's thread and the server's share them. A future that the destructor completes lets go of
 * answers still waiting, so that the server's thread can be joined.
 */
#include "support/loopback_server.h"

#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

struct LoopbackServer::Server {
    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    // Shared, so that any number of hanging answers can wait on it at once. It is made from
    // `closing`, which has to be declared first.
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    struct Drip {
        std::chrono::milliseconds every;
        std::string piece;
        int pieces;
    };
    std::map<std::string, Drip> drips;
    std::vector<Request> requests;
    // A listener with no room left, and what fills it.
    std::vector<int> fullPort;
    int fullPortNumber = 0;

    void Answer(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path,
                        in.target, {in.headers.begin(), in.headers.end()},
                        in.body,   {in.params.begin(), in.params.end()}};
        // These overwrite a query or form value of the same name, and of several files under one
        // name the last stays.
        for (const auto& [name, part] : in.files) request.fields[name] = part.content;

        std::unique_lock lock(mutex);
        requests.push_back(request);
        // A copy, so that the test can set another handler while this one runs. An unknown path
        // gets an empty function, which becomes the 404 below.
        const auto handler = handlers[in.path];
        if (const auto drip = drips.find(in.path); drip != drips.end()) return Send(out, drip->second);
        // The handler runs unlocked: one that hangs would otherwise block Requests() and the other
        // answers.
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        out.status = reply.status;
        out.body = reply.body;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    }

    // Not as text, which the server would compress and so hold back.
    void Send(httplib::Response& out, const Drip& drip) {
        out.set_chunked_content_provider(
            "application/octet-stream", [this, drip, sent = 0](std::size_t, httplib::DataSink& sink) mutable {
                // This wait is both the pace and the way out: it lasts `every`, unless the server
                // is closing, when false breaks the response off.
                if (closed.wait_for(drip.every) == std::future_status::ready) return false;
                // With 3 pieces, the calls that find `sent` at 0, 1 and 2 write, and the fourth
                // ends the body.
                if (sent++ < drip.pieces) return sink.write(drip.piece.data(), drip.piece.size());
                sink.done();
                return true;
            });
    }

    void FillPort() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        // Stored at once, so that the destructor closes it even if a later step throws.
        fullPort.push_back(listener);
        // Port 0 lets the system choose; getsockname() then writes the chosen port here for
        // connect() to use.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        // A backlog of none still queues one connection; the next one's handshake is ignored.
        if (bind(listener, any, size) != 0 || listen(listener, 0) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no full port on loopback");
        // Nothing accepts this connection, so it keeps the one place in the queue for as long as
        // it stays open.
        const int queued = socket(AF_INET, SOCK_STREAM, 0);
        fullPort.push_back(queued);
        if (connect(queued, any, size) != 0) throw std::runtime_error("no full port on loopback");
        fullPortNumber = ntohs(address.sin_port);
    }
};

LoopbackServer::LoopbackServer() : server_(std::make_unique<Server>()) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy. It
    // holds for the whole process.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto answer = [this](const auto& in, auto& out) { server_->Answer(in, out); };
    server_->http.Get(".*", answer).Post(".*", answer);
    // Bound before the thread starts, so that Url() knows the port as soon as the constructor
    // returns.
    server_->port = server_->http.bind_to_any_port("127.0.0.1");
    if (server_->port < 0) throw std::runtime_error("no port on loopback");
    server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
    // A stop that comes before the listening has begun would be lost.
    while (!server_->http.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Before the stop and the join, which would otherwise wait for handlers that Hang() has put to
    // sleep.
    server_->closing.set_value();
    server_->http.stop();
    server_->thread.join();
    for (const int socket : server_->fullPort) close(socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_->port) + path;
}

std::string LoopbackServer::DeadUrl() {
    return "http://127.0.0.1:1/";
}

std::string LoopbackServer::FullUrl() const {
    const std::lock_guard lock(server_->mutex);
    // Filled at the first call; later ones give the same port.
    if (server_->fullPort.empty()) server_->FillPort();
    return "http://127.0.0.1:" + std::to_string(server_->fullPortNumber) + "/";
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    Handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(server_->mutex);
    server_->handlers[path] = std::move(handler);
}

void LoopbackServer::Hang(const std::string& path) {
    Handle(path, [closed = server_->closed](const Request&) {
        closed.wait();
        return Reply{.status = 503};
    });
}

void LoopbackServer::Drip(const std::string& path, std::chrono::milliseconds every, std::string piece,
                          int pieces) {
    const std::lock_guard lock(server_->mutex);
    server_->drips[path] = {every, std::move(piece), pieces};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(server_->mutex);
    return server_->requests;
}
