// morvel-firma-demo [--mensaje TEXT] FILE.xml: stands in for the signer in the demo company and in the tests.
// It signs the file with a throwaway key, which it writes into the signature, sends nothing, and answers as
// if SUNAT had accepted it, with that message if one is given. morvel-firma-demo --verificar FILE.xml: ends
// with 0 when the file's signature holds with the key written in it.

#include <libxml/parser.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

enum exit_code { done, wrong_parameters, not_readable, not_signed, not_written, not_verified };

const auto* const extensions =
    BAD_CAST "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2";

/// The empty enveloped signature, inside the document's extension slot.
xmlNodePtr add_signature(xmlDocPtr document)
{
    xmlNodePtr slot = xmlSecFindNode(xmlDocGetRootElement(document), BAD_CAST "ExtensionContent", extensions);
    if (!slot)
        return nullptr;
    xmlNodePtr signature = xmlAddChild(
        slot, xmlSecTmplSignatureCreateNsPref(document, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id,
                                              BAD_CAST "IDSignQW", BAD_CAST "ds"));
    xmlNodePtr reference =
        xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr, BAD_CAST "", nullptr);
    const bool complete = xmlSecTmplReferenceAddTransform(reference, xmlSecTransformEnvelopedId) &&
                          xmlSecTmplKeyInfoAddKeyValue(xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr));
    return complete ? signature : nullptr;
}

bool start_xmlsec()
{
    return xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
}

bool sign(xmlDocPtr document)
{
    if (!start_xmlsec())
        return false;
    xmlNodePtr signature = add_signature(document);
    const std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> context(
        xmlSecDSigCtxCreate(nullptr), xmlSecDSigCtxDestroy);
    if (!signature || !context)
        return false;
    context->signKey = xmlSecKeyGenerate(xmlSecKeyDataRsaId, 2048, xmlSecKeyDataTypeSession);
    return context->signKey && xmlSecDSigCtxSign(context.get(), signature) == 0;
}

/// Only the key that the signature holds can make it hold: there is no other.
bool verifies(xmlDocPtr document)
{
    using keys = std::unique_ptr<xmlSecKeysMngr, decltype(&xmlSecKeysMngrDestroy)>;
    keys manager(start_xmlsec() ? xmlSecKeysMngrCreate() : nullptr, xmlSecKeysMngrDestroy);
    if (!manager || xmlSecCryptoAppDefaultKeysMngrInit(manager.get()) < 0)
        return false;
    const std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> context(
        xmlSecDSigCtxCreate(manager.get()), xmlSecDSigCtxDestroy);
    xmlNodePtr signature = xmlSecFindNode(xmlDocGetRootElement(document), xmlSecNodeSignature, xmlSecDSigNs);
    return context && signature && xmlSecDSigCtxVerify(context.get(), signature) == 0 &&
           context->status == xmlSecDSigStatusSucceeded;
}

bool write_result(std::filesystem::path xml, const char* message)
{
    const std::time_t now = std::time(nullptr);
    std::ofstream result(xml.replace_extension(".result.txt"));
    result << "Estado_Snt=A\n"
              "Cod_RptaSunat=0\n"
           << "Msg_RptaSunat=" << message << '\n'
           << "Tick_Sunat=DEMO-" << now << '\n'
           << std::put_time(std::localtime(&now),
                            "Fec_Envio=%F\nHor_Envio=%H%M\nFec_RptaSunat=%F\nHor_RptaSunat=%H%M\n");
    return bool(result.flush());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view option = argc > 2 ? argv[1] : "";
    const bool verifying = argc == 3 && option == "--verificar",
               with_message = argc == 4 && option == "--mensaje";
    if (argc != 2 && !verifying && !with_message) {
        std::cerr << "usage: morvel-firma-demo [--mensaje TEXT] FILE.xml\n"
                     "       morvel-firma-demo --verificar FILE.xml\n";
        return wrong_parameters;
    }
    const char* const file = argv[argc - 1];
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(xmlReadFile(file, nullptr, XML_PARSE_NONET),
                                                                  xmlFreeDoc);
    if (!document)
        return not_readable;
    if (verifying)
        return verifies(document.get()) ? done : not_verified;
    if (!sign(document.get()))
        return not_signed;
    const char* const message =
        with_message ? argv[2] : "DEMOSTRACIÓN: firmado con una clave de prueba; no se envió a SUNAT.";
    return xmlSaveFileEnc(file, document.get(), "UTF-8") >= 0 && write_result(file, message) ? done
                                                                                             : not_written;
}
