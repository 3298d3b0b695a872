# One line per reader of outside input; keep them grouped by layer.

# core
px_add_fuzz_target(xml_document DEPENDS px_core)
px_add_fuzz_target(xml_file DEPENDS px_core)
px_add_fuzz_target(csv_table DEPENDS px_core)
px_add_fuzz_target(byte_vectors DEPENDS px_core)
px_add_fuzz_target(version_text DEPENDS px_core)
px_add_fuzz_target(global_id_text DEPENDS px_core)
px_add_fuzz_target(number_list DEPENDS px_core)
px_add_fuzz_target(argument_parser DEPENDS px_core)

# math
px_add_fuzz_target(time_text DEPENDS px_math)
px_add_fuzz_target(base64 DEPENDS px_math)
px_add_fuzz_target(color_text DEPENDS px_math)
px_add_fuzz_target(quat_text DEPENDS px_math)
px_add_fuzz_target(date_text DEPENDS px_math)
px_add_fuzz_target(distribution_xml DEPENDS px_math)
px_add_fuzz_target(time_range_set DEPENDS px_math)
px_add_fuzz_target(texture_source DEPENDS px_math)
px_add_fuzz_target(segments_2d DEPENDS px_math)
px_add_fuzz_target(hull_circle DEPENDS px_math)
px_add_fuzz_target(quadrilateral DEPENDS px_math)
px_add_fuzz_target(spline DEPENDS px_math)
px_add_fuzz_target(math_random_state DEPENDS px_math)
px_add_fuzz_target(math_rough_random_state DEPENDS px_math)

# attributes
px_add_fuzz_target(vector_text DEPENDS px_attributes)
px_add_fuzz_target(attribute_set_xml DEPENDS px_attributes)
px_add_fuzz_target(weighted_list_text DEPENDS px_attributes)

# geometry
px_add_fuzz_target(geometry_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_mesh_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_curve_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_shape_parameters DEPENDS px_geometry)
px_add_fuzz_target(geometry_mesh_volume DEPENDS px_geometry)
px_add_fuzz_target(geometry_avatar_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_point_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_polygons DEPENDS px_geometry)
px_add_fuzz_target(geometry_textured_rectangle_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_drawing_xml DEPENDS px_geometry)

# resultdb
px_add_fuzz_target(resultdb_rows DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frames DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frame_blobs DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_open DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frame_rows DEPENDS px_resultdb)

# model
px_add_fuzz_target(model_object_xml DEPENDS px_model)
px_add_fuzz_target(model_object_tables DEPENDS px_model)
px_add_fuzz_target(model_project_settings DEPENDS px_model)
px_add_fuzz_target(model_enum_date_xml DEPENDS px_model)
px_add_fuzz_target(model_body_xml DEPENDS px_model)
px_add_fuzz_target(model_profile_xml DEPENDS px_model)
px_add_fuzz_target(model_transform_group_xml DEPENDS px_model)
px_add_fuzz_target(model_volume_cordon_xml DEPENDS px_model)
px_add_fuzz_target(model_route_groups_xml DEPENDS px_model)
px_add_fuzz_target(model_portal_wait_space_xml DEPENDS px_model)
px_add_fuzz_target(model_circulation_xml DEPENDS px_model)
px_add_fuzz_target(model_server_elevator_xml DEPENDS px_model)
px_add_fuzz_target(model_action_type_xml DEPENDS px_model)

# engine
px_add_fuzz_target(engine_time_text DEPENDS px_engine)
px_add_fuzz_target(engine_token_xml DEPENDS px_engine)

# app
px_add_fuzz_target(app_arguments DEPENDS px_app)
px_add_fuzz_target(app_locale_settings DEPENDS px_app)
