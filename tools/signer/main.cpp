// morvel-firma-demo FILE.xml: stands in for the signer in the demo company and in the tests. It signs the
// file with a throwaway key, sends nothing, and answers as if SUNAT had accepted it.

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

namespace {

enum exit_code { signed_file, wrong_parameters, not_readable, not_signed, not_written };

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

bool sign(xmlDocPtr document)
{
    if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
        return false;
    xmlNodePtr signature = add_signature(document);
    const std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> context(
        xmlSecDSigCtxCreate(nullptr), xmlSecDSigCtxDestroy);
    if (!signature || !context)
        return false;
    context->signKey = xmlSecKeyGenerate(xmlSecKeyDataRsaId, 2048, xmlSecKeyDataTypeSession);
    return context->signKey && xmlSecDSigCtxSign(context.get(), signature) == 0;
}

bool write_result(std::filesystem::path xml)
{
    const std::time_t now = std::time(nullptr);
    std::ofstream result(xml.replace_extension(".result.txt"));
    result << "Estado_Snt=A\n"
              "Cod_RptaSunat=0\n"
              "Msg_RptaSunat=DEMOSTRACIÓN: firmado con una clave de prueba; no se envió a SUNAT.\n"
           << "Tick_Sunat=DEMO-" << now << '\n'
           << std::put_time(std::localtime(&now),
                            "Fec_Envio=%F\nHor_Envio=%H%M\nFec_RptaSunat=%F\nHor_RptaSunat=%H%M\n");
    return bool(result.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: morvel-firma-demo FILE.xml\n";
        return wrong_parameters;
    }
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadFile(argv[1], nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document)
        return not_readable;
    if (!sign(document.get()))
        return not_signed;
    return xmlSaveFileEnc(argv[1], document.get(), "UTF-8") >= 0 && write_result(argv[1]) ? signed_file
                                                                                          : not_written;
}
