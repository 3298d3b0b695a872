# One line per reader of outside input; keep them grouped by layer.

# core
px_add_fuzz_target(xml_document DEPENDS px_core)

# model
px_add_fuzz_target(model_object_xml DEPENDS px_model)
