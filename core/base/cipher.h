#pragma once

#include <QByteArray>
#include <QString>

namespace morvel {

/// Protects the connection settings and the stored passwords: AES-256-CBC with a zero vector, keyed by the
/// SHA-256 of the installation's passphrase, written as Base64. Whatever fails gives an empty text.
class cipher {
public:
    explicit cipher(const QString& passphrase);

    /// The owner-only file that holds this installation's passphrase.
    static QString passphrase_path();
    static cipher of_installation();

    QString encriptar_codigo(const QString& clear) const;
    QString desencriptar_codigo(const QString& enciphered) const;

private:
    QByteArray key_;
};

inline QString encriptar(const QString& clear) { return cipher::of_installation().encriptar_codigo(clear); }
inline QString desencriptar(const QString& text)
{
    return cipher::of_installation().desencriptar_codigo(text);
}

} // namespace morvel
