#import "dom.h"
