#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on 127.0.0.1. A path that has not been set up answers 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // The path with its query, as it was sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        // Of the query and of a form, decoded; a file's content stands under its field.
        std::map<std::string, std::string> fields;
    };
    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    // An address on which nothing listens.
    static std::string DeadUrl();
    // An address whose port takes no more connections while the server lives, so that connecting to it waits
    // as for a host that never replies.
    std::string FullUrl() const;

    void Serve(const std::string& path, std::string body, int status = 200);
    // The handler runs on a thread of the server's.
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
    // Never answers while the server lives. In lockstep the frame that sends such a request waits seconds
    // for it before it carries on without.
    void Hang(const std::string& path);
    // Answers at once, then sends its body a piece at a time at that pace, that many pieces or while the
    // server lives.
    void Drip(const std::string& path, std::chrono::milliseconds every, std::string piece = "x",
              int pieces = std::numeric_limits<int>::max());

    std::vector<Request> Requests() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};
