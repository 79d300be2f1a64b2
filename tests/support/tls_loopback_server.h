// The loopback server over TLS, for tests of code that must speak https with
// a verified certificate. `TlsIdentity::make` writes a fresh self-signed
// certificate for 127.0.0.1 and its key into a folder (with the openssl tool);
// a client that trusts that certificate file talks to the server, any other
// client fails its handshake.
#pragma once

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/loopback_server.h"

// Holds the paths of the two files, not their contents.
struct TlsIdentity {
    std::string certificate;  ///< PEM; also the file a client trusts.
    std::string key;          ///< PEM

    /// A new identity "NAME.pem" and "NAME.key" in `folder`.
    static TlsIdentity make(const std::string& folder, const std::string& name) {
        TlsIdentity identity{folder + "/" + name + ".pem", folder + "/" + name + ".key"};
        std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
            " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
            identity.key + "' -out '" + identity.certificate + "' 2>/dev/null";
        // The tool's own messages are discarded, so this exception is the only sign that it is
        // absent or has failed.
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("openssl could not make a certificate");
        return identity;
    }
};

// Puts TLS under a LoopbackServer, which still does the accepting, the threads and the reading of
// requests. For each accepted socket it calls open() on that connection's thread, then uses the
// returned session and destroys it. The certificate and key are loaded once and shared by all
// connections, so they must outlive the inner server.
class TlsLoopbackServer {
public:
    TlsLoopbackServer(const TlsIdentity& identity, LoopbackServer::Responder responder) {
        mbedtls_x509_crt_init(&certificate_);
        mbedtls_pk_init(&key_);
        if (mbedtls_x509_crt_parse_file(&certificate_, identity.certificate.c_str()) != 0 ||
            mbedtls_pk_parse_keyfile(&key_, identity.key.c_str(), nullptr) != 0)
            throw std::runtime_error("the test server cannot load its certificate");
        // Made last, because the inner server starts accepting in its constructor and open() needs
        // the loaded certificate and key.
        server_ = std::make_unique<LoopbackServer>(
            std::move(responder), [this](int socket) { return open(socket); }, "https");
    }
    ~TlsLoopbackServer() {
        // Stops the server and joins its threads first, as a running handshake may still use the
        // key and certificate.
        server_.reset();
        mbedtls_pk_free(&key_);
        mbedtls_x509_crt_free(&certificate_);
    }
    // The session factory holds `this`, so the object must stay where it was made.
    TlsLoopbackServer(const TlsLoopbackServer&) = delete;
    TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

    std::string url(const std::string& path) const { return server_->url(path); }
    int requests() const { return server_->requests(); }

private:
    // The TLS state of one socket. The contexts point at one another, so they live together in one
    // heap object that is never moved.
    struct Connection : LoopbackServer::Session {
        explicit Connection(int fd) : fd(fd) {
            mbedtls_ssl_init(&ssl);
            mbedtls_ssl_config_init(&config);
            mbedtls_entropy_init(&entropy);
            mbedtls_ctr_drbg_init(&generator);
        }
        ~Connection() override {
            // Tells the client that the data ended properly. It can still be sent because
            // LoopbackServer closes the socket only after destroying the session.
            mbedtls_ssl_close_notify(&ssl);
            mbedtls_ssl_free(&ssl);
            mbedtls_ssl_config_free(&config);
            mbedtls_ctr_drbg_free(&generator);
            mbedtls_entropy_free(&entropy);
        }
        // mbedTLS takes plain function pointers, so the connection comes back as `self`.
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a signal that would
        // end the test program.
        static int sendRaw(void* self, const unsigned char* bytes, size_t size) {
            ssize_t n = ::send(static_cast<Connection*>(self)->fd, bytes, size, MSG_NOSIGNAL);
            return n < 0 ? MBEDTLS_ERR_SSL_INTERNAL_ERROR : static_cast<int>(n);
        }
        static int receiveRaw(void* self, unsigned char* buffer, size_t size) {
            ssize_t n = ::recv(static_cast<Connection*>(self)->fd, buffer, size, 0);
            // A receive that times out is negative too and becomes a fatal error, so a silent
            // client ends the handshake rather than keeping it looping.
            return n < 0 ? MBEDTLS_ERR_SSL_INTERNAL_ERROR : static_cast<int>(n);
        }
        long receive(char* buffer, size_t size) override {
            // Gives 0 or a negative code at the end or on failure, as Session asks. LoopbackServer
            // does not poll the socket before this call, since decrypted bytes may be waiting here
            // while the socket is quiet.
            return mbedtls_ssl_read(&ssl, reinterpret_cast<unsigned char*>(buffer), size);
        }
        bool sendAll(const std::string& bytes) override {
            size_t sent = 0;
            while (sent < bytes.size()) {
                // One call may take only part of the bytes: with records of at most 16384, a reply
                // of 40000 goes out as 16384, 16384 and 7232.
                int n = mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(bytes.data()) + sent,
                                          bytes.size() - sent);
                if (n <= 0) return false;
                sent += static_cast<size_t>(n);
            }
            return true;
        }

        // Borrowed from LoopbackServer, which closes it.
        int fd;
        mbedtls_ssl_context ssl;
        mbedtls_ssl_config config;
        mbedtls_entropy_context entropy;
        mbedtls_ctr_drbg_context generator;
    };

    // Runs the whole handshake before handing the session over. Every failure returns null, which
    // refuses the connection, and the Connection's destructor releases what was set up so far.
    std::unique_ptr<LoopbackServer::Session> open(int socket) {
        auto connection = std::make_unique<Connection>(socket);
        if (mbedtls_ctr_drbg_seed(&connection->generator, mbedtls_entropy_func, &connection->entropy, nullptr,
                                  0) != 0)
            return nullptr;
        mbedtls_ssl_config& config = connection->config;
        if (mbedtls_ssl_config_defaults(&config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                        MBEDTLS_SSL_PRESET_DEFAULT) != 0 ||
            mbedtls_ssl_conf_own_cert(&config, &certificate_, &key_) != 0)
            return nullptr;
        mbedtls_ssl_conf_rng(&config, mbedtls_ctr_drbg_random, &connection->generator);
        if (mbedtls_ssl_setup(&connection->ssl, &config) != 0) return nullptr;
        // The raw pointer stays valid after the return, since moving the unique_ptr does not move
        // the Connection.
        mbedtls_ssl_set_bio(&connection->ssl, connection.get(), &Connection::sendRaw, &Connection::receiveRaw,
                            nullptr);
        int status;
        while ((status = mbedtls_ssl_handshake(&connection->ssl)) != 0) {
            // A client that does not trust the certificate hangs up here.
            if (status != MBEDTLS_ERR_SSL_WANT_READ && status != MBEDTLS_ERR_SSL_WANT_WRITE) return nullptr;
        }
        return connection;
    }

    mbedtls_x509_crt certificate_;
    mbedtls_pk_context key_;
    std::unique_ptr<LoopbackServer> server_;
};
