# One line per reader of outside input; keep them grouped by layer.

# core
px_add_fuzz_target(xml_document DEPENDS px_core)

# resultdb
px_add_fuzz_target(resultdb_rows DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frames DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frame_blobs DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_open DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frame_rows DEPENDS px_resultdb)

# geometry
px_add_fuzz_target(geometry_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_mesh_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_curve_xml DEPENDS px_geometry)

# model
px_add_fuzz_target(model_object_xml DEPENDS px_model)
px_add_fuzz_target(model_object_tables DEPENDS px_model)
px_add_fuzz_target(model_enum_date_xml DEPENDS px_model)

# app
px_add_fuzz_target(app_arguments DEPENDS px_app)
px_add_fuzz_target(app_locale_settings DEPENDS px_app)
