#pragma once

#include <functional>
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

    void Serve(const std::string& path, std::string body, int status = 200);
    // The handler runs on a thread of the server's.
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
    // Never answers while the server lives. In lockstep the frame that sends such a request waits seconds
    // for it before it carries on without.
    void Hang(const std::string& path);

    std::vector<Request> Requests() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};
