// The calls of the desktop's accessibility layer (ATK, under the toolkit's
// GTK port) that the program makes. The GTK port brings the layer's
// libraries but no development headers are installed with the toolkit, so
// the few functions used are declared here with their C signatures; enum
// values are looked up by their names at run time, never written as
// numbers.
#pragma once

#include <wx/defs.h>  // GtkWidget

extern "C" {

typedef struct _AtkObject AtkObject;
typedef struct _AtkRelation AtkRelation;
typedef struct _AtkRelationSet AtkRelationSet;
typedef struct _GPtrArray GPtrArray;

// The layout of GLib's pointer array, which relations answer their targets in.
struct _GPtrArray {
    void** pdata;
    unsigned int len;
};

AtkObject* gtk_widget_get_accessible(GtkWidget* widget);

const char* atk_object_get_name(AtkObject* object);
void atk_object_set_name(AtkObject* object, const char* name);
const char* atk_object_get_description(AtkObject* object);
void atk_object_set_description(AtkObject* object, const char* description);
int atk_object_get_role(AtkObject* object);
void atk_object_set_role(AtkObject* object, int role);
int atk_role_for_name(const char* name);
const char* atk_role_get_name(int role);

AtkRelationSet* atk_object_ref_relation_set(AtkObject* object);
int atk_object_add_relationship(AtkObject* object, int relation, AtkObject* target);
AtkRelation* atk_relation_set_get_relation_by_type(AtkRelationSet* set, int relation);
void atk_relation_set_remove(AtkRelationSet* set, AtkRelation* relation);
GPtrArray* atk_relation_get_target(AtkRelation* relation);
int atk_relation_type_for_name(const char* name);

void g_object_unref(void* object);

}  // extern "C"
